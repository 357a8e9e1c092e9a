/*
 * Lights and darkens a single dot by scaling its image between 0 and 1, either at once or with a
 * tween. The logical state and colour change immediately, so IsActive can already be false while
 * the light is still shrinking.
 */
#include "board/combo/ComboStepDot.h"

#include "platform/effects/ParticleSystem.h"
#include "platform/scene/Bindings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace lake {

namespace {

constexpr float kSwitchTime = 0.3f;

}  // namespace

void ComboStepDot::Bind(Bindings& bindings) {
    bindings.Link("activeImageObj", _activeImageObj);
    bindings.Link("flash", _flash);
    bindings.Value("blackDotSprite", _blackDotSprite);
    bindings.Value("redDotSprite", _redDotSprite);
}

void ComboStepDot::OnCreate() {
    _activeImageObj->GetNode().SetActive(false);
}

void ComboStepDot::ChangeDotColor(CardColor cardColor) {
    _dotColor = cardColor;
    _activeImageObj->SetSprite(cardColor == CardColor::Black ? _blackDotSprite : _redDotSprite);
}

void ComboStepDot::SetActive(bool isActive, CardColor cardColor, DotSwitch how) {
    ChangeDotColor(cardColor);
    _isActive = isActive;

    Node& light = _activeImageObj->GetNode();
    // A shrink still under way would end by switching off a light that has just been lit again.
    CancelTweens(light);
    if (!how.needTween) {
        light.SetScale(isActive ? 1 : 0);
        light.SetActive(isActive);
    } else if (isActive) {
        light.SetActive(true);
        light.SetScale(0);
        TweenScale(light, 1, kSwitchTime).OnComplete(std::move(how.onActiveComplete));
        _flash->Play();
    } else {
        // The node stays active until the shrink ends, or the light would vanish at once.
        TweenScale(light, 0, kSwitchTime).OnComplete(*this, [this] { _activeImageObj->GetNode().SetActive(false); });
    }
}

}  // namespace lake
