#pragma once

#include "core/GameOptions.h"
#include "platform/scene/Templates.h"

namespace lake {

/// Every component of the game that a template may name.
ComponentRegistry MakeComponentRegistry();

/// Makes the lasting root in the living engine and loads the start scene. The game ends with the engine.
void StartGame(const GameOptions& options);

}  // namespace lake
