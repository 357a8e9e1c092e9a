/*
 * Holds the bodies of the global shortcuts. The board getters go through SceneBoard() and return
 * an empty Ref while there is none; sound and text are passed on to the services behind Main(),
 * and haptics to the engine's.
 */
#include "core/Game.h"

#include "board/GameBoard.h"
#include "core/audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace lake {

Ref<MenuBoard> Menu() {
    return SceneBoard() ? SceneBoard()->GetMenuBoard() : Ref<MenuBoard>();
}

Ref<GameBoard> LevelBoard() {
    return SceneBoard() ? SceneBoard()->GetGameBoard() : Ref<GameBoard>();
}

Ref<ScrollScreen> Carousel() {
    return SceneBoard() ? SceneBoard()->GetScrollScreen() : Ref<ScrollScreen>();
}

bool IsInLevel() {
    // The Ref is tested before use, so the answer is simply false while no scene is up.
    const Ref<GameBoard> board = LevelBoard();
    return board && board->IsEnabled();
}

void PlaySound(std::string_view soundName, float delay) {
    Main().GetSoundManager().PlaySound(soundName, delay);
}

void Vibrate() {
    if (Profile().Vibration()) Engine::GetServices().haptics->SelectionTick();
}

std::string GameText(int textId, LineBreaks lineBreaks) {
    return Main().GetGameTextManager().GetGameText(textId, lineBreaks);
}

}  // namespace lake
