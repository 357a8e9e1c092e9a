/*
 * Shows a start booster as chosen, calling for a tap, or locked, while choosing and paying are
 * left to the owner of the button. Being selected and having the focus are separate flags, and
 * neither changes the other.
 */
#include "levelflow/start/LevelStartBoosterButton.h"

#include "core/Game.h"
#include "levelflow/start/ItemCountView.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace lake {

namespace {

constexpr float kUnlockDelay = 0.3f;
constexpr float kLockShrinkTime = 0.5f;
constexpr float kCountPulse = 0.15f;
constexpr float kCountPulseTime = 0.2f;

}  // namespace

ItemViewType LevelStartBoosterButton::Type() const {
    return _itemCountView->Type();
}

void LevelStartBoosterButton::SetActive(bool isActive) {
    // The animation plays only on the step from unselected to selected; selecting twice doesn't
    // restart it.
    if (isActive && !_isActive) _checker->Get<Animator>()->Play("show");
    _isActive = isActive;
    _checker->SetActive(isActive);
}

bool LevelStartBoosterButton::SetFocus(bool focus, float delay) {
    // Answers false when nothing changes, so true means that this very call has set the icon
    // going.
    if (focus == _enableFocus) return false;
    _enableFocus = focus;
    // A focus still waiting out its delay must go first, or it would fire after the icon had been
    // told to stay.
    _pendingFocus.Cancel();
    if (focus) {
        _pendingFocus = DelayedCall(*this, delay, [this] { _icon->SetTrigger("focus"); });
    } else {
        _icon->SetTrigger("stay");
    }
    return focus;
}

void LevelStartBoosterButton::StartUnlockBoosterAction() {
    // The lock only shrinks to nothing; its node is switched off by the badge's next SetItemCount,
    // once the profile reports the booster as unlocked.
    TweenScale(_itemCountView->LockIcon(), 0, kLockShrinkTime)
        .After(kUnlockDelay)
        .WithEase(Ease::InBack)
        .OnStart(*this, [this] { _icon->GetNode().Get<Image>()->Grey = false; });
}

void LevelStartBoosterButton::StarAnimationForItemCountView(float delay) {
    DelayedCall(*this, delay,
                [this] { Utility::StartScaleAnimation(_itemCountView->GetNode(), kCountPulse, kCountPulseTime); });
}

void LevelStartBoosterButton::Bind(Bindings& bindings) {
    bindings.Own(_button);
    bindings.Link("checker", _checker);
    bindings.Link("itemCountView", _itemCountView);
    bindings.Link("icon", _icon);
}

void LevelStartBoosterButton::OnFirstFrame() {
    _icon->GetNode().Get<Image>()->Grey = !Profile().IsBoosterUnlocked(Type());
}

}  // namespace lake
