/*
 * Hands the scene's dialog layer and fade to the dialogs and controls whether the layers beneath
 * them answer. `SetLayersBlocked` decides and remembers the state in `_layersBlocked`;
 * `ShowLayersBlocked` applies it and also runs alone when a dialog leaves, because the dimming can
 * change while the blocking stays.
 */
#include "core/scenes/BaseBoard.h"

#include "board/GameBoard.h"
#include "core/Game.h"
#include "core/audio/MusicManager.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/hub/MenuBoard.h"
#include "platform/render/Capture.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Screen.h"
#include "platform/ui/layout/Group.h"
#include "tutorial/TutorialController.h"

namespace lake {

void BaseBoard::Bind(Bindings& bindings) {
    bindings.Link("menuBoard", _menuBoard);
    bindings.Link("gameBoard", _gameBoard);
    bindings.Link("scrollScreen", _scrollScreen);
    bindings.Link("background", _background);
    bindings.Link("dialogLayer", _dialogLayer);
    bindings.Link("dialogFadeCg", _dialogFadeCg);
    bindings.Link("blockedLayerByDlg", _blockedLayerByDlg);
}

void BaseBoard::OnCreate() {
    Dialogs().DialogLayer = _dialogLayer;
    Dialogs().DialogFadeCg = _dialogFadeCg;
    MusicPlayer().StartMusic();
    Main().Board = this;
}

void BaseBoard::SetLayersBlocked(bool needBlock, LayerBlockOptions options) {
    const bool fromTutorController = options.fromTutorController;
    // A refused request is dropped, not queued: `_layersBlocked` stays as it was, and the caller
    // has to ask again later.
    if (Tutorials()->WasInitialized() && !fromTutorController) return;
    if (!needBlock && !fromTutorController && Dialogs().IsHaveStayingDialog()) return;
    _layersBlocked = needBlock;
    ShowLayersBlocked(options.forNewDialog);
}

void BaseBoard::ShowLayersBlocked(bool forNewDialog) {
    // Under a dialog the layers lie beneath its dimming, so a press there shows on nothing; otherwise a blocked
    // button dips and sounds as one that hasn't come to answer yet does.
    const bool dimmed = _layersBlocked && (forNewDialog || Dialogs().IsHaveDialogInView());
    for (const Ref<Group>& layer : _blockedLayerByDlg) {
        if (!layer) continue;
        layer->Interactive = !_layersBlocked;
        // Layers that aren't blocked always take taps, since `dimmed` can only be true while they
        // are blocked.
        layer->BlocksTaps = !dimmed;
    }
}

// With bounds starting at (-360, -640), the world point (0, 0) becomes (360, 640);
// `ScreenToWorldPoint` is the exact inverse.
Vec2 BaseBoard::WorldToScreenPoint(Vec2 inputPos) {
    return inputPos - Screen::Bounds().min;
}

Vec2 BaseBoard::ScreenToWorldPoint(Vec2 inputPos) {
    return inputPos + Screen::Bounds().min;
}

SpriteRef BaseBoard::GetBackScreenshot() {
    return SceneBoard() ? CaptureSprite(*SceneBoard()->_background) : nullptr;
}

}  // namespace lake
