#include "shop/offers/OfferButton.h"

#include "core/Game.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Bindings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"
#include "shop/offers/OfferKind.h"
#include "shop/offers/OffersController.h"

namespace lake {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kPulseDelta = 0.05f;
constexpr float kPulseTime = 0.2f;

const OfferInfo& CurrentOffer() {
    return Profile().GetSpecialOfferInfos()._offerInfo;
}

}  // namespace

void OfferButton::Bind(Bindings& bindings) {
    bindings.Link("leftTime", _leftTime);
    bindings.Own(_button);
    bindings.Own(_canvasGroup);
}

void OfferButton::OnCreate() {
    _button->OnClick(*this, [this] { OpenDialog(); });
    if (!CurrentOffer()._wasShownDialogAfterCreate) Hide();
}

void OfferButton::OnFrame() {
    if (_willBeRemove) return;
    const double timeLeft = CurrentOffer()._remainingActiveTime;
    _leftTime->SetText(timeLeft > 0 ? Utility::GetTimeShortEntry(static_cast<int>(timeLeft))
                                    : GameText(kOfferEndedTextId));
}

void OfferButton::Show() {
    TweenAlpha(*_canvasGroup, 1, kFadeTime).OnComplete(*this, [this] {
        _button->SetInteractive(true);
        Utility::StartScaleAnimation(GetNode(), kPulseDelta, kPulseTime);
    });
}

void OfferButton::Hide() {
    _canvasGroup->Alpha = 0;
    _button->SetInteractive(false);
}

void OfferButton::RemoveIcon(bool smoothly, Callback<> onCompleted) {
    _willBeRemove = true;
    auto remove = [this, onCompleted = std::move(onCompleted)] {
        GetNode().Destroy();
        onCompleted();
    };
    if (!smoothly) {
        remove();
        return;
    }
    CancelTweens(GetNode());
    _button->SetInteractive(false);
    TweenAlpha(*_canvasGroup, 0, kFadeTime);
    TweenScale(GetNode(), 0, kFadeTime).WithEase(Ease::InBack).OnComplete(*this, std::move(remove));
}

void OfferButton::OpenDialog() const {
    Menu()->GetOffersController()->OpenOfferDialog();
}

}  // namespace lake
