/*
 * Runs a countdown card that closes by itself or by its button and tells the caller which of the
 * two happened. Init must run before the first frame, since _timeLeft starts at 0 and OnFrame
 * would close the card at once. Close then fades the card out, reports the result and destroys the
 * node.
 */
#include "core/services/HouseAdCard.h"

#include <cmath>

#include "core/Game.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"

namespace lake {
namespace {

constexpr float kFadeTime = 0.2f;
constexpr int kRewardInText = 2002;
constexpr int kContinueInText = 2003;

}  // namespace

void HouseAdCard::Bind(Bindings& bindings) {
    bindings.Own(_group);
    bindings.Link("buttonClose", _buttonClose);
    bindings.Link("labelCountdown", _labelCountdown);
    bindings.Link("timeBar", _timeBar);
    bindings.Value("duration", _duration);
}

void HouseAdCard::Init(AdKind kind, std::function<void(bool watched)> finished) {
    _kind = kind;
    _finished = std::move(finished);
    _timeLeft = _duration;
    ShowTimeLeft();
    _buttonClose->OnClick(*this, [this] { Close(false); });
    Input::SetWidgetsOnly(true);
    _group->Alpha = 0;
    TweenAlpha(*_group, 1, kFadeTime);
}

void HouseAdCard::OnFrame() {
    if (_closing) return;
    // Unscaled time keeps the countdown independent of the game's time scale. The clamp makes the
    // time land on exactly 0, which the test below relies on.
    _timeLeft = std::max(_timeLeft - Time::UnscaledDelta(), 0.f);
    ShowTimeLeft();
    if (_timeLeft == 0) Close(true);
}

void HouseAdCard::ShowTimeLeft() {
    // Rounded up and never below 1: 4.2 seconds left reads 5, and 0 is not shown.
    const int seconds = std::max(static_cast<int>(std::ceil(_timeLeft)), 1);
    _labelCountdown->SetText(FormatGameText(_kind == AdKind::Rewarded ? kRewardInText : kContinueInText, seconds));
    // The bar fills as time runs out: with 2 of 5 seconds left it stands at 0.6.
    _timeBar->FillAmount = InverseLerp(_duration, 0, _timeLeft);
}

void HouseAdCard::Close(bool watched) {
    // Stops OnFrame from closing the card a second time during the fade.
    _closing = true;
    _group->Interactive = false;
    // A fade-in still running would otherwise compete with the fade-out for the same alpha.
    CancelTweens(GetNode());
    TweenAlpha(*_group, 0, kFadeTime).OnComplete(*this, [this, watched] {
        Input::SetWidgetsOnly(false);
        // Must come before Destroy, because the callback is a member of this component.
        _finished(watched);
        GetNode().Destroy();
    });
}

}  // namespace lake
