/*
 * Moves, turns and fades the pointing hand. SetTarget stores the target and its shift, and
 * OnLateFrame then carries the hand towards that point frame by frame, so it also follows a target
 * that moves. HideAndDestroy drops the target, which stops the following while the fade runs.
 */
#include "tutorial/TutorialHand.h"

#include <utility>

#include "core/util/Utility.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kAppearDelay = 0.5f;
constexpr float kFadeTime = 0.4f;
constexpr float kTurnTime = 0.2f;
// Must outlast kFadeTime, or the hand would vanish in the middle of its fade.
constexpr float kAfterlife = 1;

// A blink swells the target, squeezes it and lets it settle: each phase's scale, and how long it takes.
constexpr float kBlinkSwell = 1.1f;
constexpr float kBlinkSqueeze = 0.9f;
constexpr float kBlinkSwellTime = 0.1f;
constexpr float kBlinkSqueezeTime = 0.2f;
constexpr float kBlinkSettleTime = 0.1f;

}  // namespace

void TutorialHand::Bind(Bindings& bindings) {
    bindings.Link("rootObj", _rootObj);
    bindings.Value("moveSpeed", _moveSpeed);
}

void TutorialHand::SetTarget(Node* target, float angle, Vec2 shift) {
    const bool hadTarget = static_cast<bool>(std::exchange(_targetObj, target));
    if (!target) return;
    _shiftFromtarget = shift;
    // A hand already in use just turns here, and OnLateFrame covers the distance. After a null
    // target the next one counts as the first again: the hand jumps there and fades in.
    if (hadTarget) {
        TweenAngle(GetNode(), angle, kTurnTime);
        return;
    }
    GetNode().SetAngle(angle);
    GetNode().SetPosition(target->Position() + shift);
    _rootObj->Alpha = 0;
    FadeTo(1, kAppearDelay);
}

void TutorialHand::HideAndDestroy() {
    _targetObj = nullptr;
    FadeTo(0, 0);
    GetNode().DestroyAfter(kAfterlife);
}

void TutorialHand::OnLateFrame() {
    if (!_targetObj) return;
    const Vec2 goal = _targetObj->Position() + _shiftFromtarget;
    GetNode().SetPosition(Utility::MoveVector(GetNode().Position(), goal, _moveSpeed * Time::Delta()));
}

void TutorialHand::FadeTo(float alpha, float delay) {
    _smoothChangeAlphaTween.Cancel();
    _smoothChangeAlphaTween = TweenAlpha(*_rootObj, alpha, kFadeTime).After(delay);
}

void TutorialHand::BlinkTarget(Node* targetObj, Vec2 initialScale, float addDelay) {
    if (!targetObj) return;
    // With an addDelay of 0.5 the swell starts at 0.5, the squeeze at 0.6 and the settling at 0.8,
    // which ends at 0.9.
    const float squeezeDelay = addDelay + kBlinkSwellTime;
    const float settleDelay = squeezeDelay + kBlinkSqueezeTime;
    TweenScale(*targetObj, initialScale * kBlinkSwell, kBlinkSwellTime).After(addDelay);
    TweenScale(*targetObj, initialScale * kBlinkSqueeze, kBlinkSqueezeTime).After(squeezeDelay);
    TweenScale(*targetObj, initialScale, kBlinkSettleTime).After(settleDelay);
}

}  // namespace lake
