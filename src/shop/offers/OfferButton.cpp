/*
 * Keeps the menu's offer icon up to date by reading the profile's record on each frame. The icon
 * starts transparent and without input until `Show`, unless the offer has already had its first
 * showing, and `RemoveIcon` ends it for good.
 */
#include "shop/offers/OfferButton.h"

#include "core/Game.h"
#include "live/common/LiveEvents.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Bindings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"
#include "shop/offers/OffersController.h"

namespace lake {
namespace {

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
    // `RemoveOffer` clears the record before it removes the icons, so a fading icon must keep its
    // last text instead of reading on.
    if (_willBeRemove) return;
    const double timeLeft = CurrentOffer()._remainingActiveTime;
    _leftTime->SetText(timeLeft > 0 ? Utility::GetTimeShortEntry(static_cast<int>(timeLeft)) : GameText(kTextFinished));
}

void OfferButton::Show() {
    FadeInAndPulse(*this, *_canvasGroup, 0, [this] { _button->SetInteractive(true); });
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
    // A `Show` still in progress would otherwise make the button interactive again when it
    // finished.
    CancelTweens(GetNode());
    _button->SetInteractive(false);
    FadeAndShrinkAway(*this, *_canvasGroup, std::move(remove));
}

void OfferButton::OpenDialog() const {
    Menu()->GetOffersController()->OpenOfferDialog();
}

}  // namespace lake
