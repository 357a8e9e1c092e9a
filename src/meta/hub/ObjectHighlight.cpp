/*
 * Waits out a delay, checks whether the button's action is possible and, if so, runs one sweep of
 * the highlight. OnFrame does the waiting and a tween does the sweep; _needUpdateTime hands
 * control from one to the other, so two sweeps never overlap.
 */
#include "meta/hub/ObjectHighlight.h"

#include <cmath>
#include <numbers>

#include "core/Game.h"
#include "core/services/AdsManager.h"
#include "meta/building/BuildObjectManager.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/Mask.h"

namespace lake {

void ObjectHighlight::Bind(Bindings& bindings) {
    // The names stand in the order of ObjectMarker, so a change to one list needs the same change
    // in the other.
    bindings.Enum("marker", _marker,
                  {"BuildButton", "AdsButton", "CoinsGeneratorButton", "NewLocationButton", "BuyButton"});
    bindings.Link("highlightObj", _highlightObj);
    bindings.Own(_maskComponent);
    bindings.Value("minDelayTime", _minDelayTime);
    bindings.Value("maxDelayTime", _maxDelayTime);
    bindings.Value("moveTime", _moveTime);
}

void ObjectHighlight::OnCreate() {
    _startPos = _highlightObj->GetNode().LocalPosition();
    // Drawn once and kept for the component's life, so buttons with equal settings need not shine
    // in step.
    _neededDelayTime = static_cast<float>(Random::Cosmetic().Range(_minDelayTime, _maxDelayTime + 1));
    SetSweeping(false);
}

void ObjectHighlight::OnFrame() {
    if (!_needUpdateTime) return;
    _currentTime += Time::Delta();
    if (_currentTime < _neededDelayTime) return;
    // The wait starts over even when no sweep follows, so a button that has just become useful may
    // take up to a full delay to shine.
    _currentTime = 0;
    if (IsActionPossible()) Sweep();
}

bool ObjectHighlight::IsActionPossible() const {
    const Ref<BuildObjectManager> location = Main().BuildObjectsManager;
    switch (_marker) {
        case ObjectMarker::BuildButton:
            return Dialogs().CountDialogs() == 0 && location && location->CountAffordableQuests() > 0;
        case ObjectMarker::AdsButton:
            return IsNeedBlink();
        case ObjectMarker::CoinsGeneratorButton: {
            const GeneratorCoinsInfo& generator = Profile().GetGeneratorCoinsInfo();
            return generator._wasGenerated && generator._remainingActiveTime <= 0;
        }
        case ObjectMarker::NewLocationButton:
            return Profile().IsHaveAvailableLocation() && location && location->LocationComplete();
        case ObjectMarker::BuyButton:
            // A buy button has no condition and falls through to true.
            break;
    }
    return true;
}

bool ObjectHighlight::IsNeedBlink() const {
    return _marker == ObjectMarker::AdsButton && Ads().RewardAdsAvailable();
}

void ObjectHighlight::Sweep() {
    SetSweeping(true);
    TweenValue(*this, 0, 1, _moveTime, [this](float share) {
        // The path runs through the parent's origin to the mirrored point: from (-100, 20) over
        // (0, 0) at half way to (100, -20).
        _highlightObj->GetNode().SetLocalPosition(Lerp(_startPos, -_startPos, share));
        // It is faint at both ends, where the square mask would show against a round button.
        _highlightObj->SetAlpha(std::sin(share * std::numbers::pi_v<float>));
    }).OnComplete(*this, [this] { SetSweeping(false); });
}

void ObjectHighlight::SetSweeping(bool sweeping) {
    _needUpdateTime = !sweeping;
    // Cleared in both directions, so the image is still invisible when its node is activated.
    _highlightObj->SetAlpha(0);
    _highlightObj->GetNode().SetActive(sweeping);
    if (_maskComponent) _maskComponent->SetEnabled(sweeping);
}

}  // namespace lake
