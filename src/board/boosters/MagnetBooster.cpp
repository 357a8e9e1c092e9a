/*
 * Forwards the clip's `StartMagnetAction` event to the board of the running level, and keeps no
 * state of its own.
 */
#include "board/boosters/MagnetBooster.h"

#include "board/GameBoard.h"
#include "core/Game.h"
#include "platform/scene/Bindings.h"

namespace lake {

void MagnetBooster::Bind(Bindings& bindings) {
    bindings.Event("StartMagnetAction", StartMagnetAction);
}

void MagnetBooster::StartMagnetAction() {
    LevelBoard()->StartMagnetAction();
}

}  // namespace lake
