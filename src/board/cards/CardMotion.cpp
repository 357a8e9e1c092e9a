/*
 * Moves cards by tweens and by the animator's clips: the deal, the tumble that goes with a flight,
 * and the short answers to taps. `StopMotion` cancels the tweens on the node and resets the
 * opacity and the shadow's scale, but leaves the card's position, angle and scale where they
 * stand.
 */
#include <utility>

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "board/cards/Card.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Node.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kDealTime = 1.1f;
/// The tumble ends a little before the flight does.
constexpr float kTumbleShareOfFlight = 0.85f;
constexpr float kTumbleScale = 1.2f;

}  // namespace

void Card::StartBoardFly(float delay) {
    // Under the level tester the card is placed at once, and the flight flag is never raised.
    if (LevelBoard()->IsLevelTesterRunning()) return GetNode().SetPosition(PosToFlyOnStart);

    // Raised before the delay, so a card that still waits for its turn already counts as flying
    // and can't be hit by the pointer.
    OnFlyAction = true;
    const std::string trigger =
        fmt::format("{}_{}", Opened ? "fly_card_opened" : "fly_for_start", StartFlyDir == 1 ? "right" : "left");
    TweenMove(GetNode(), PosToFlyOnStart, kDealTime)
        .WithEase(Ease::OutCubic)
        .After(delay)
        .OnStart(*this, [this, trigger] { _anim->SetTrigger(trigger); })
        .OnComplete(*this, [this] { OnFlyAction = false; });
}

void Card::StartTumble(float flightTime, float fromAngle) {
    Node& node = GetNode();
    const float halfTurn = node.Position().x > 0 ? 180 : -180;
    // Angles above 180 become their negative equals, 350 turning into -10, so that the first half
    // doesn't start almost a full turn away.
    const float startAngle = fromAngle > 180 ? fromAngle - 360 : fromAngle;
    const float startScale = node.Scale().x;
    // The value counts half turns. On the right side, from angle 0 and scale 1, 0.5 gives 90
    // degrees and scale 1.1, 1.5 gives 270 and again 1.1, and 2 ends at 360 and scale 1.
    TweenValue(node, 0, 2, flightTime * kTumbleShareOfFlight, [this, halfTurn, startAngle, startScale](float halves) {
        const bool rising = halves < 1;
        GetNode().SetAngle(rising ? Lerp(startAngle, halfTurn, halves) : halfTurn * halves);
        GetNode().SetScale(rising ? Lerp(startScale, kTumbleScale, halves) : Lerp(kTumbleScale, 1, halves - 1));
        ShadowObj().SetScale(Lerp(1, kTumbleScale, rising ? halves : 2 - halves));
    });
}

void Card::StopMotion() {
    CancelTweens(GetNode());
    _canvasGroup->Alpha = 1;
    ShadowObj().SetScale(1);
}

void Card::CheckNeedSwitchOffAfterFly() {
    // The flag is cleared as it is read, so one request switches the card off once.
    if (std::exchange(NeedSwitchOffAfterFly, false)) GetNode().SetActive(false);
}

void Card::PlayFlyToDeckAnimation(float delay) {
    const auto flyIn = [this] { _anim->SetTrigger("fly_to_deck"); };
    if (delay <= 0) return flyIn();
    DelayedCall(*this, delay, flyIn);
}

float Card::GetLenghtFlyToDeckAnimation() const {
    return Utility::GetAnimLength(_anim.Get(), "fly_to_deck");
}

void Card::PlayHideCardAnimation() {
    // Triggers still waiting could otherwise lead the animator out of the clip started next.
    _anim->ResetTriggers();
    _anim->Play("hide_stay");
}

void Card::StartSkipMoveAction() {
    if (Type != CardTypes::Adding) _anim->SetTrigger("miss_turn");
}

void Card::StartUnavailableAction() {
    _anim->SetTrigger("click_not_available");
}

void Card::ClickOnNotUpperCard() {
    _anim->SetTrigger(Opened ? "click_not_upper_opened" : "click_not_upper_closed");
}

}  // namespace lake
