#pragma once

#include <string>

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;
class Text;

/// Tells the player of the coins that an interstitial has already brought.
class ShowInterstitialCompletedDialog final : public Dialog {
public:
    /// `callPlace` is where the ad was shown: "game_board" or "menu_board".
    void Init(std::string callPlace);

private:
    void Bind(Bindings& bindings) override;
    void OnGiveReward();
    void CloseDialog();

    Ref<Button> _closeButton;
    Ref<Button> _giveButton;
    Ref<Text> _countCoinsLabel;
    Ref<Node> _coinObj;
    std::string _callPlace;
};

}  // namespace lake
