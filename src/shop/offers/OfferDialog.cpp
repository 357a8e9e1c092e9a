/*
 * Presents the profile's current offer and, once closed, lets the controller decide whether that
 * offer is over. `Init` fills the picture, the card and the sale labels from the offer's name,
 * `OnFrame` then follows the remaining time, and both the close button and a purchase end in
 * `HideDialog`.
 */
#include "shop/offers/OfferDialog.h"

#include "core/Game.h"
#include "core/ui/Clock.h"
#include "live/common/LiveEvents.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/StoreOfferData.h"
#include "shop/cards/StoreOfferSpecialItem.h"
#include "shop/offers/OfferKind.h"
#include "shop/offers/OffersController.h"

namespace lake {
namespace {

constexpr int kSaleTextId = 1213;

OffersController& Offers() {
    return *Menu()->GetOffersController();
}

}  // namespace

void OfferDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("headerLabel", _headerLabel);
    bindings.Link("timeLabel", _timeLabel);
    bindings.Link("lastCast", _lastCast);
    bindings.Link("closeButton", _closeButton);
    bindings.Link("rootImage", _rootImage);
    bindings.Link("storeOfferSpecialItem", _storeOfferSpecialItem);
    bindings.Link("saleObj", _saleObj);
    bindings.Link("saleLabelPart_1", _saleLabelPart_1);
    bindings.Link("saleLabelPart_2", _saleLabelPart_2);
    bindings.Link("clock", _clock);
}

void OfferDialog::OnCreate() {
    Dialog::OnCreate();
    _clock->SetEnable(false);
}

void OfferDialog::Init(const OfferInfo& offerInfo) {
    _showsOffer = true;
    _clock->SetEnable(offerInfo._remainingActiveTime > 0);
    // This has to come before `_lastCast` is read below: with no time left it clears the flag in
    // the profile, and the node of the same name is then switched on for this showing.
    Offers().CheckLastCast();
    _closeButton->OnClick(*this, [this] { HideDialog(kCloseDelay); });

    const std::string picture = OffersController::GetImageOfferTemplateByName(offerInfo._name);
    // An empty path stops the condition before `Instantiate` is reached, so an unknown offer name
    // ends in the assertion.
    Utility::myassert(!picture.empty() && Instantiate(picture, *_rootImage) != nullptr, this);
    InitCard(offerInfo._name);
    _lastCast->SetActive(!Offers().CurrentOfferInfo()._lastCast);
    InitSaleLabels(offerInfo._name);
}

void OfferDialog::InitCard(const std::string& offerName) {
    const std::optional<StoreOfferInfo> entry = Main().GetStoreOfferData().GetOfferByName(offerName);
    // Without a catalogue entry the card is hidden and keeps no buy action, while the rest of the
    // dialog still appears.
    _storeOfferSpecialItem->GetNode().SetActive(entry.has_value());
    if (!Utility::myassert(entry.has_value(), this)) return;

    _headerLabel->SetText(entry->HeaderTxt());
    _storeOfferSpecialItem->Init(*entry);
    _storeOfferSpecialItem->OnBuyAction = {*this, [this] { HideDialog(0); }};
}

void OfferDialog::InitSaleLabels(const std::string& offerName) {
    const OfferKind* kind = FindOfferKind(offerName);
    // An offer outside `kOfferKinds` has no sale text, so the whole block is hidden rather than
    // left with stale labels.
    _saleObj->SetActive(kind != nullptr);
    if (!kind) return;
    _saleLabelPart_1->SetText(GameText(kSaleTextId));
    _saleLabelPart_2->SetText(GameText(kind->saleTextId));
}

void OfferDialog::OnFrame() {
    if (!_showsOffer) return;
    // The fraction is dropped before the test, so 0.9 seconds already count as 0: the label shows
    // the finished text and the clock stops.
    const int seconds = static_cast<int>(Offers().CurrentOfferInfo()._remainingActiveTime);
    _timeLabel->SetText(seconds > 0 ? Utility::GetTimeStr(seconds) : GameText(kTextFinished));
    if (seconds <= 0) _clock->SetEnable(false);
}

void OfferDialog::HideDialog(float delay) {
    _showsOffer = false;
    // The check waits until the dialog has closed, because removing the offer resets the record
    // that the dialog presents.
    OnCloseCompleteAction.Add(Offers(), [] { Offers().CheckNeedRemoveOffer(); });
    Hide({.delay = delay});
}

}  // namespace lake
