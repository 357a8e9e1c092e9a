#pragma once

#include <vector>

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;
class TipsRushRewardIcon;
struct TournamentRewardedData;

/// Presents a prize: a tournament's chest or the tips rush's safe flies to the middle and opens, its rewards spill
/// out, and once the player takes them they fly to the menu. The opener calls one `Init...` and then `Show`.
class RewardDialog final : public Dialog {
public:
    /// Takes the chest over; its animator has the trigger and the clip "open". When the player takes the prize,
    /// `onTaken` grants it and removes the tournament, and both dialogs close.
    void InitForTournament(Node& chest, Dialog& tournamentDialog,
                           const std::vector<TournamentRewardedData>& tournamentRewardedDatas, Callback<> onTaken);
    /// Takes the safe over. What it holds has been granted already.
    void InitForTipsRush(TipsRushRewardIcon& safe);

private:
    /// One icon that the prize gives out; coins fly to the counter, the rest to Play.
    struct Reward {
        Ref<Node> icon;
        bool isCoins = false;
    };

    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFrame() override;

    Tween BringPrizeTo(Node& prize, Node& center, float curveAngle);
    /// Counts the icon among those in the air, and hides it inside the prize.
    void AddReward(Node& icon, bool isCoins);
    /// Closes the prize's part of the show and sends the icons off; `onAllHome` runs when the last is in.
    void SendRewardsHome(const Callback<>& onAllHome);

    void SpillChest(const std::vector<TournamentRewardedData>& rewards);
    void ShowPrompt();
    void PulsePrompt();
    void TakeRewardForTournament();

    void SpillSafe();
    void OnTakeReward();

    std::vector<Ref<Node>> _dummyRewardsForTipsRush;
    std::vector<Ref<Node>> _dummyRewardsForTournamentReward_5;
    std::vector<Ref<Node>> _dummyRewardsForTournamentReward_4;
    Ref<Node> _dummyCenterTipsRush;
    Ref<Node> _dummyCenterTournament;
    Ref<Button> _takeButton;
    Ref<Node> _tapToContinue;
    Ref<Node> _shade;
    /// Bursts when the prize opens.
    Ref<Node> _confetti;

    /// The chest or the safe.
    Ref<Node> _prize;
    std::vector<Reward> _rewardIcons;
    int _countFlyReward = 0;
    int _sortingOrderChest = 0;
    /// Every reward has landed, and the player hasn't taken them yet.
    bool _canTake = false;
    Ref<Dialog> _tournamentDialog;
    Callback<> _onTournamentPrizeTaken;
    bool _isTournament = false;
};

}  // namespace lake
