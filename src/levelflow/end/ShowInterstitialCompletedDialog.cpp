/*
 * Shows how many coins an ad brings and closes on either button. Both buttons end in the same
 * closing step, the give button only blocking input first, and neither changes the profile.
 */
#include "levelflow/end/ShowInterstitialCompletedDialog.h"

#include "core/Game.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lake {

void ShowInterstitialCompletedDialog::Init(std::string callPlace) {
    _callPlace = std::move(callPlace);
    _countCoinsLabel->SetText(std::to_string(Profile().GetCountRewardForAds()));
    _giveButton->OnClick(*this, [this] { OnGiveReward(); });
    _closeButton->OnClick(*this, [this] { CloseDialog(); });
}

void ShowInterstitialCompletedDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("closeButton", _closeButton);
    bindings.Link("giveButton", _giveButton);
    bindings.Link("countCoinsLabel", _countCoinsLabel);
    bindings.Link("coinObj", _coinObj);
}

void ShowInterstitialCompletedDialog::OnGiveReward() {
    // The coins were granted before the dialog opened; this only sees them home.
    BlockRaycasts(true);
    CloseDialog();
}

void ShowInterstitialCompletedDialog::CloseDialog() {
    const bool inMenu = _callPlace == "menu_board";
    // The place decides two things at once: from "menu_board" the coins fly and the scroll screen
    // is enabled again, while from "game_board" the dialog just closes after the delay.
    if (inMenu) Menu()->StartFlyCoinsToHud(*_coinObj, 0);
    Hide({.needEnableScrollScreen = inMenu, .delay = kCloseDelay});
}

}  // namespace lake
