/*
 * Runs a dialog's entry and exit as chains of tweens and delayed calls, either sliding the node
 * between two positions or playing animator clips. Show ignores taps until OnShowCompleted; Hide
 * blocks them again and ends in CloseComplete, which calls OnRemove before the close listeners.
 * The pending steps are kept in _entry and _exit, so a hide can cut an unfinished entry short.
 */
#include "core/dialogs/Dialog.h"

#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Screen.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"

namespace lake {

void Dialog::Bind(Bindings& bindings) {
    bindings.Enum("dialogType", _dialogType, kDialogTypeNames);
    bindings.Enum("showType", _showType, {"Left", "Right", "Top", "Bottom", "AlphaScale", "Immediate"});
    bindings.Value("moveTweenType", _moveTweenType);
    bindings.Value("showTime", _showTime);
    bindings.Value("hideTime", _hideTime);
    bindings.Value("needFade", _needFade);
    bindings.Own(_canvas);
    bindings.Own(_canvasGroup);
}

void Dialog::OnCreate() {
    _animator = GetNode().Get<Animator>();
    _dlgSize = GetNode().WorldSize();

    // Measured from the centre: a screen 1000 wide and a dialog 600 wide give 800, which puts the
    // dialog's near edge at 500, exactly on the screen's edge.
    const Vec2 offScreen = (Screen::Size() + _dlgSize) * 0.5f;
    switch (_showType) {
        case ShowType::Left:
            _hidePos.x = -offScreen.x;
            break;
        case ShowType::Right:
            _hidePos.x = offScreen.x;
            break;
        case ShowType::Top:
            _hidePos.y = offScreen.y;
            break;
        case ShowType::Bottom:
            _hidePos.y = -offScreen.y;
            // Comes to rest on the bottom edge instead of the centre: a screen 2000 high and a
            // dialog 600 high give a hidden y of -1300 and a shown y of -700.
            _showPos.y = _hidePos.y + _dlgSize.y;
            break;
        case ShowType::AlphaScale:
        case ShowType::Immediate:
            break;
    }
}

int Dialog::MaxSortingOrder() const {
    return _canvas->Order;
}

void Dialog::BlockRaycasts(bool enable) {
    _canvasGroup->Interactive = !enable;
}

// --- Entering ---

void Dialog::Show(float delay) {
    _entry.Cancel();
    _isFullShow = false;
    _showDelay = delay;
    BlockRaycasts(true);
    PlaySound("show_dialog");

    if (_showType == ShowType::Immediate) {
        // The dialog stays invisible with its animator stopped during the delay, so "dialog_open"
        // can't run before Reveal switches it on.
        _canvasGroup->Alpha = 0;
        if (_animator) _animator->SetEnabled(false);
        _entry = DelayedCall(*this, delay, [this] { Reveal(); });
        return;
    }
    GetNode().SetPosition(_hidePos);
    _entry = TweenMove(GetNode(), _showPos, _showTime).WithEase(_moveTweenType).After(delay);
    _entry.OnComplete(*this, [this] { OnShowCompleted(); });
}

void Dialog::Reveal() {
    if (!_animator || _animator->IsEnabled()) {
        OnShowCompleted();
        return;
    }
    _canvasGroup->Alpha = 1;
    _animator->SetEnabled(true);
    _entry = DelayedCall(*this, Utility::GetAnimLength(_animator.Get(), "dialog_open"), [this] { OnShowCompleted(); });
}

void Dialog::OnShowCompleted() {
    _isFullShow = true;
    _canvasGroup->Alpha = 1;
    BlockRaycasts(false);
}

// --- Leaving ---

void Dialog::Hide(const HideOptions& options) {
    // Stored even when an exit is already running, so the last call decides what is unlocked
    // afterwards, while the delay of the first one stands.
    _hideOptions = options;
    // An entry that went on would make the leaving dialog answer taps again.
    _entry.Cancel();
    _onClose = true;
    BeforeClosing();
    BlockRaycasts(true);
    // A repeated Hide must not start a second exit, which would reach CloseComplete twice.
    if (_exit) return;

    if (_showType != ShowType::Immediate) {
        _exit = TweenMove(GetNode(), _hidePos, _hideTime).WithEase(_moveTweenType).After(options.delay);
        _exit.OnComplete(*this, [this] { CloseComplete(); });
        return;
    }
    _exit = DelayedCall(*this, options.delay, [this] { PlayCloseAnimation(); });
}

void Dialog::PlayCloseAnimation() {
    if (!_hideOptions.needAnim || !_animator) {
        CloseComplete();
        return;
    }
    _animator->SetTrigger("close");
    _exit = DelayedCall(*this, Utility::GetAnimLength(_animator.Get(), "dialog_close"), [this] { CloseComplete(); });
}

void Dialog::BeforeClosing() {
    OnBeforeClosing.Drain();
}

void Dialog::CloseComplete() {
    OnRemove(*this);
    OnCloseCompleteAction.Drain();
}

}  // namespace lake
