/*
 * Declares the board's registration, with the registry only forward-declared to keep this header
 * light.
 */
#pragma once

namespace lake {

class ComponentRegistry;

void RegisterBoardComponents(ComponentRegistry& registry);

}  // namespace lake
