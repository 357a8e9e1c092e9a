/*
 * Runs the life of a timed offer on the profile's record: `NextOffer` picks one,
 * `CheckNeedCreateNewOfferInfo` starts it, `OpenOfferDialog` shows it and `RemoveOffer` ends it
 * and restarts the wait for the next. An offer whose time is up stays until a showing has begun
 * with no time left and has closed, or until it is bought. Changes to the record are followed by a
 * save request.
 */
#include "shop/offers/OffersController.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "core/services/AnalyticsRealization.h"
#include "meta/hub/MenuBoard.h"
#include "shop/offers/OfferButton.h"
#include "shop/offers/OfferDialog.h"
#include "shop/offers/OfferKind.h"

namespace lake {
namespace {

constexpr int kFirstOfferLevel = 30;

}  // namespace

std::optional<OfferInfo> NextOffer(const SpecialOfferInfos& infos, int level) {
    if (infos._offerInfo._enable || level < kFirstOfferLevel) return std::nullopt;
    for (const OfferKind& kind : kOfferKinds) {
        // The first kind that is neither retired nor still waiting wins. With BeginnerPackage and
        // Sale1 retired, a wait of 10800 seconds gives Sale2 and one of 10799 gives nothing; Sale3
        // follows once Sale2 is retired too, and can come back after each wait.
        const bool isRetired = !kind.repeats && Utility::Contains(infos._doNotShow, kind.name);
        if (!isRetired && infos._timeWithoutOffer >= kind.waitingTime)
            return OfferInfo::Started(std::string(kind.name));
    }
    return std::nullopt;
}

OffersController::OffersController() {
    CheckNeedCreateNewOfferInfo();
}

void OffersController::CheckNeedCreateNewOfferInfo() {
    SpecialOfferInfos& infos = Infos();
    const std::optional<OfferInfo> next = NextOffer(infos, Profile().CurrentLevelId);
    if (!next) return;

    infos._offerInfo = *next;
    infos._lastOffers = next->_name;
    // The flag is down while an offer runs and goes up again in `RemoveOffer`, so the wait belongs
    // to the time between offers.
    infos._needUpdateTimeWithoutOffer = false;
    infos._timeWithoutOffer = 0;
    RequestSave();
    AnalyticsRealization::SetCustomProperty("Start offer", next->_name);
}

void OffersController::OpenOfferDialog(Callback<> afterClosed) {
    if (Dialogs().GetDialogByType(DialogType::Offer)) return;
    auto* dialog = Dialogs().CreateDialog<OfferDialog>(DialogType::Offer);
    if (!dialog) return;
    dialog->Init(CurrentOfferInfo());
    if (afterClosed) dialog->OnCloseCompleteAction.Add(std::move(afterClosed));
    dialog->Show(kOpenDelay);
    // The first showing is recorded as soon as the dialog opens, so closing the game during it
    // does not bring a second first showing once the save is done.
    if (!CurrentOfferInfo()._wasShownDialogAfterCreate) MarkShown();
}

void OffersController::CheckNeedShowDialogAfterCreateOfferButton() {
    const OfferInfo& offer = CurrentOfferInfo();
    if (!offer._enable || offer._wasShownDialogAfterCreate) return;
    if (Dialogs().CountDialogs() == 0) {
        // The icon stays hidden behind the dialog and is revealed when that closes.
        OpenOfferDialog({*this, [this] { RevealIcon(); }});
        return;
    }
    MarkShown();
    RevealIcon();
}

void OffersController::CheckNeedShowLastCast() {
    const OfferInfo& offer = CurrentOfferInfo();
    if (offer._enable && offer._remainingActiveTime <= 0 && Dialogs().CountDialogs() == 0) OpenOfferDialog();
}

void OffersController::CheckLastCast() {
    // An offer opened with 5 seconds left keeps `_lastCast`, even if the time runs out during the
    // showing. Closing then does not remove it, and `CheckNeedShowLastCast` can open it once more;
    // that showing clears the flag here.
    if (CurrentOfferInfo()._remainingActiveTime > 0) return;
    Infos()._offerInfo._lastCast = false;
    RequestSave();
}

void OffersController::CheckNeedRemoveOffer() {
    const OfferInfo& offer = CurrentOfferInfo();
    if (offer._remainingActiveTime <= 0 && !offer._lastCast) RemoveOffer();
}

void OffersController::OnBuyOffer(std::string_view name) {
    // Names are compared because another entry may have been bought while an offer runs.
    if (CurrentOfferInfo()._name == name) RemoveOffer();
}

void OffersController::RemoveOffer() {
    SpecialOfferInfos& infos = Infos();
    // The kind is looked up before the record is reset, since the reset wipes the name. It points
    // into the constant table, so it stays valid afterwards.
    const OfferKind* kind = FindOfferKind(infos._offerInfo._name);
    if (kind && !kind->repeats) infos._doNotShow.emplace_back(kind->name);
    infos._offerInfo = {};
    Menu()->RemoveOfferButtons();
    infos._timeWithoutOffer = 0;
    infos._needUpdateTimeWithoutOffer = true;
    RequestSave();
}

std::string OffersController::GetButtonOfferTemplateByName(std::string_view name) {
    const OfferKind* kind = FindOfferKind(name);
    return kind ? fmt::format("Prefabs/Offers/Buttons/{}Button", kind->look) : "";
}

std::string OffersController::GetImageOfferTemplateByName(std::string_view name) {
    const OfferKind* kind = FindOfferKind(name);
    return kind ? fmt::format("Prefabs/Offers/ImageForDialog/{}Image", kind->look) : "";
}

SpecialOfferInfos& OffersController::Infos() {
    return Profile().GetSpecialOfferInfos();
}

void OffersController::MarkShown() {
    Infos()._offerInfo._wasShownDialogAfterCreate = true;
    RequestSave();
}

void OffersController::RevealIcon() const {
    if (OfferButton) OfferButton->Show();
}

}  // namespace lake
