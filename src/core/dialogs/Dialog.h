#pragma once

#include "core/dialogs/DialogType.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

class Animator;
class Canvas;
class Group;

/// The usual waits before a dialog moves, which let the tapped button spring back.
inline constexpr float kOpenDelay = 0.25f;
inline constexpr float kCloseDelay = 0.25f;

/// How a dialog enters and leaves: by a slide from that edge, standing still for as long (`AlphaScale`), or by its
/// animator's clips "dialog_open" and "dialog_close" (`Immediate`).
enum class ShowType { Left, Right, Top, Bottom, AlphaScale, Immediate };

struct HideOptions {
    /// Matters only to an `Immediate` dialog.
    bool needAnim = true;
    /// Whether the board's layers and the carousel answer again once the dialog has closed.
    bool needUnlockLayers = true;
    bool needEnableScrollScreen = true;
    float delay = 0;
};

/// For a dialog that closes over another, or hands over to one.
inline constexpr HideOptions kHideKeepingBoardBlocked{
    .needUnlockLayers = false, .needEnableScrollScreen = false, .delay = kCloseDelay};

/// The base of every dialog; it stands on the root of the template, beside a canvas and a group. A subclass that
/// overrides `Bind`, `OnCreate` or `OnShowCompleted` calls this class's first.
class Dialog : public Component {
public:
    /// Each listener of these two runs once.
    Signal<> OnBeforeClosing;
    Signal<> OnCloseCompleteAction;
    /// Set by the dialogs controller.
    Callback<Dialog&> OnRemove;
    /// When false the closed dialog is only deactivated, and stays listed.
    bool NeedDestroy = true;

    void Show(float delay = 0);
    void Hide(const HideOptions& options = {});
    /// True makes the dialog ignore taps.
    void BlockRaycasts(bool enable);

    [[nodiscard]] DialogType Type() const { return _dialogType; }
    [[nodiscard]] bool NeedFade() const { return _needFade; }
    /// Closing has begun.
    [[nodiscard]] bool OnClose() const { return _onClose; }
    [[nodiscard]] bool IsFullShow() const { return _isFullShow; }
    /// It doesn't count for `IsHaveActiveDialog`.
    [[nodiscard]] bool SkipElseActive() const { return _skipElseActive; }
    [[nodiscard]] bool NeedUnlockLayersAfterClosed() const { return _hideOptions.needUnlockLayers; }
    [[nodiscard]] bool NeedEnableScrollScreenAfterClosed() const { return _hideOptions.needEnableScrollScreen; }
    [[nodiscard]] Canvas& GetCanvas() const { return *_canvas; }
    /// The highest order in it, which the next dialog must lie above: its canvas's, unless overridden.
    [[nodiscard]] virtual int MaxSortingOrder() const;

protected:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    virtual void OnShowCompleted();
    void BeforeClosing();
    void CloseComplete();

    Ref<Group> _canvasGroup;
    /// Empty when the root has none.
    Ref<Animator> _animator;
    float _showTime = 0.5f;
    float _hideTime = 0.5f;
    /// Of the last `Show`.
    float _showDelay = 0;
    bool _skipElseActive = false;
    /// In the world.
    Vec2 _dlgSize{};
    Vec2 _hidePos{};
    Vec2 _showPos{};

private:
    void Reveal();
    void PlayCloseAnimation();

    DialogType _dialogType = DialogType::None;
    ShowType _showType = ShowType::Left;
    Ease _moveTweenType = Ease::Linear;
    bool _needFade = true;
    Ref<Canvas> _canvas;
    HideOptions _hideOptions;
    /// The pending step of the entry, and of the exit.
    Tween _entry;
    Tween _exit;
    bool _onClose = false;
    bool _isFullShow = false;
};

}  // namespace lake
