/*
 * Moves on to the game scene at once, without a fade.
 */
#include "core/scenes/InitBoard.h"

#include "core/Game.h"
#include "core/scenes/SceneController.h"

namespace lake {

void InitBoard::OnFirstFrame() {
    Scenes().StartLoadScene("Game", false);
}

}  // namespace lake
