/*
 * Gives the timed events their common access to the menu, their icon and scale motions, and a few
 * layout and text helpers. It keeps no state of its own: the menu, the dialogs and the carousel
 * are looked up at each call. The removal of an icon passes through several steps here:
 * RemoveIconFromMenu starts it, EventIcon plays FadeAndShrinkAway, and its callback leads to
 * CloseGapAmongIcons.
 */
#include "live/common/LiveEvents.h"

#include "core/Game.h"
#include "live/battlepass/BattlePass.h"
#include "live/common/EventIcon.h"
#include "live/tipsrush/TipsRush.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kCloseGapDelay = 0.2f;
constexpr float kIconFadeTime = 0.3f;
constexpr float kIconPulse = 0.05f;
constexpr float kIconPulseTime = 0.2f;
/// What a full-height dialog keeps clear under a notch, beyond the usual shift.
constexpr float kNotchMargin = 60;

bool IsMenuShown() {
    return Menu() && Menu()->IsEnabled();
}

void CloseGapAmongIcons() {
    DelayedCall(*Menu(), kCloseGapDelay, [] { Menu()->RecalculatePositionsIconsHudDependingOnFilling(true); });
}

}  // namespace

// --- The menu ---

BattlePass& CurrentBattlePass() {
    // There is no null check here, so callers must be sure that the menu exists.
    return *Menu()->GetBattlePass();
}

TipsRush& CurrentTipsRush() {
    return *Menu()->GetTipsRush();
}

void OfferAboutDialog(DialogType type, const Callback<bool>& onCompleted) {
    // StartDialog may give null too, and that ends in the same false as a busy or hidden menu.
    Dialog* dialog = Dialogs().CountDialogs() == 0 && IsMenuShown() ? Dialogs().StartDialog(type) : nullptr;
    if (dialog) {
        dialog->OnCloseCompleteAction.Add(*Menu(), [onCompleted] { onCompleted(true); });
    } else {
        onCompleted(false);
    }
}

void RemoveIconFromMenu(EventIcon* icon) {
    if (!icon) return;
    if (IsMenuShown()) {
        icon->RemoveIcon(true, {*Menu(), CloseGapAmongIcons});
    } else {
        icon->RemoveIcon(false);
    }
}

void ReleaseMenu() {
    if (Dialogs().CountDialogs() > 0) return;
    SceneBoard()->SetLayersBlocked(false);
    Carousel()->SetEnable(true, false);
}

// --- Motion ---

void FadeInAndPulse(Component& icon, Group& group, float delay, std::function<void()> onShown) {
    TweenAlpha(group, 1, kIconFadeTime).After(delay).OnComplete(icon, [&icon, onShown = std::move(onShown)] {
        // The callback is optional, and calling an empty std::function throws.
        if (onShown) onShown();
        Utility::StartScaleAnimation(icon.GetNode(), kIconPulse, kIconPulseTime);
    });
}

void FadeAndShrinkAway(Component& icon, Group& group, std::function<void()> onGone) {
    TweenAlpha(group, 0, kIconFadeTime);
    // Both tweens last kIconFadeTime, so the end of the shrinking also marks the end of the fade.
    TweenScale(icon.GetNode(), 0, kIconFadeTime).WithEase(Ease::InBack).OnComplete(icon, std::move(onGone));
}

void PopScale(Node& node, Vec2 scale, ScaleChange change) {
    // A mark may be told to change again while it still moves; the old tween would pull against
    // the new one.
    CancelTweens(node);
    if (change.time <= 0) {
        node.SetScale(scale);
        change.onComplete();
        return;
    }
    TweenScale(node, scale, change.time)
        .WithEase(scale.x > 0 ? Ease::OutBack : Ease::InBack)
        .After(change.delay)
        .OnComplete(std::move(change.onComplete));
}

Tween ScrollSmoothly(const Object& owner, ScrollView& list, float position, float time) {
    // The tween outlives this call, so its setter holds a Ref of its own instead of the parameter.
    const Ref<ScrollView> scrolled(list);
    return TweenValue(owner, list.VerticalPosition(), position, time,
                      [scrolled](float value) { scrolled->SetVerticalPosition(value); })
        .WithEase(Ease::OutBack);
}

// --- Layout and texts ---

float NotchShift() {
    const float hudShift = Main().SafeAreaHudShift();
    // A shift of 40 gives 100; with no shift the margin is dropped as well.
    return hudShift > 0 ? hudShift + kNotchMargin : 0;
}

void LowerTopEdge(Node& node, float shift) {
    // Assumes that the position is the node's centre. With height 1000 around y = 0 and a shift of
    // 100, the centre goes to -50 and the height to 900: the top moves from 500 to 400 and the
    // bottom stays at -500.
    node.SetLocalY(node.LocalPosition().y - shift / 2);
    node.SetSizeY(node.Size().y - shift);
}

std::string TimeLeftText(double seconds) {
    // Fractions are cut off, so 0.5 is still shown as a time, of 0 whole seconds; the finished
    // text starts at exactly 0.
    return seconds > 0 ? Utility::GetTime(static_cast<int>(seconds), 2, false) : GameText(kTextFinished);
}

}  // namespace lake
