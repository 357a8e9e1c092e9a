#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/render/atlas/Sprite.h"
#include "platform/scene/Component.h"

namespace lake {

class GameBoard;
class Group;
class MenuBoard;
class ScrollScreen;

struct LayerBlockOptions {
    /// The call comes from the tutorial, which alone counts while one runs.
    bool fromTutorController = false;
    /// The call comes from a dialog that is about to stand over the layers, before it is listed.
    bool forNewDialog = false;
};

/// Links the parts of the scene "Game" and makes itself the current board. It stands early in the scene, so that
/// the others find it when they are created.
class BaseBoard final : public Component {
public:
    [[nodiscard]] const Ref<MenuBoard>& GetMenuBoard() const { return _menuBoard; }
    [[nodiscard]] const Ref<GameBoard>& GetGameBoard() const { return _gameBoard; }
    [[nodiscard]] const Ref<ScrollScreen>& GetScrollScreen() const { return _scrollScreen; }
    [[nodiscard]] Node& DialogLayer() const { return *_dialogLayer; }

    /// Switches the layers under the dialogs off or on. Off, a button there still shows a press but never clicks;
    /// under a dialog, where they lie beneath its dimming, they don't take taps at all. While a tutorial runs, only
    /// its own calls count, and nobody else switches them on under a dialog that is staying.
    void SetLayersBlocked(bool needBlock, LayerBlockOptions options = {});
    /// A dialog has left the view: blocked layers that no other dialog covers show a press again.
    void OnDialogLeft() { ShowLayersBlocked(false); }

    /// Screen points are pixels from the lower left corner. Input already comes in world points.
    static Vec2 WorldToScreenPoint(Vec2 inputPos);
    static Vec2 ScreenToWorldPoint(Vec2 inputPos);
    /// A still picture of the scene's background, as large as the screen.
    static SpriteRef GetBackScreenshot();

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void ShowLayersBlocked(bool forNewDialog);

    Ref<MenuBoard> _menuBoard;
    Ref<GameBoard> _gameBoard;
    Ref<ScrollScreen> _scrollScreen;
    Ref<Node> _background;
    Ref<Node> _dialogLayer;
    Ref<Group> _dialogFadeCg;
    std::vector<Ref<Group>> _blockedLayerByDlg;
    bool _layersBlocked = false;
};

}  // namespace lake
