#pragma once

#include <string_view>
#include <vector>

#include "live/battlepass/BattlePassChainInfo.h"
#include "platform/base/Callback.h"

namespace lake {

class BattlePassBox;
class BattlePassIcon;

/// The rules of a battle-pass season, over the record in the profile. Keys won in a level are pending until the pass
/// dialog applies them; `calculateAllProgress` counts the pending ones too.
class BattlePass final : public Object {
public:
    /// Keys won in a level wait to fly to the menu icon.
    bool NeedPreogressFlyAction = false;
    Ref<lake::BattlePassIcon> BattlePassIcon;
    Ref<lake::BattlePassBox> BattlePassBox;

    BattlePass();

    // --- The season ---

    /// The player has come far enough to have a pass.
    [[nodiscard]] static bool IsAvailable();
    /// A season has time left.
    [[nodiscard]] static bool IsRunning();
    /// Builds the chains for the record's season, and removes one that is over.
    void Init();
    /// Starts the first season.
    void CreateBattlePass();
    /// `onCompleted` gets true after the dialog, or false at once when it can't be shown.
    void CreateBattlePassAboutDialogAfterCreate(const Callback<bool>& onCompleted);
    /// Once the player has seen the season's end: grants what is left and starts the wait for the next.
    void CheckNeedRemoveBattlePass();
    /// Grants the reached rewards of a season that is about to go. It works before the menu has a model.
    static void CheckNeedTakeRemainingRewards();

    // --- Keys ---

    [[nodiscard]] static std::string_view GetBattlePassKeyTemplate() { return "Prefabs/BattlePass/BattlePassKey"; }
    /// Books keys as pending, while the season runs.
    void AddProgress(int value);
    /// Applies the pending keys, once the pass dialog has come on screen.
    void TransferCollectedProgress();
    /// Applies the pending keys at once, for the last showing of a season that is over.
    void RecalculateProgress();

    [[nodiscard]] const std::vector<BattlePassChainInfo>& BattlePassChainInfos() const { return _chains; }
    [[nodiscard]] const BattlePassChainInfo& GetCurrentChain(bool calculateAllProgress) const;
    /// The applied keys have reached it, so its rewards can be claimed.
    [[nodiscard]] bool IsChainUnlock(int id) const;
    [[nodiscard]] bool IsCompleted(bool calculateAllProgress) const;
    /// The applied keys inside the chain that they work on, and the same with the pending ones.
    [[nodiscard]] int GetProgressForCurrentChain() const;
    [[nodiscard]] int GetCurrentAllProgress() const;
    [[nodiscard]] int GetMaxProgressForCurrenChain() const;
    [[nodiscard]] int GetLeftProgressToCompleteCurrentChain(bool calculateAllProgress) const;
    /// The share of its chain that all keys together have filled; 0 past the last.
    [[nodiscard]] float GetProgressToNextChain() const;

    // --- Rewards ---

    [[nodiscard]] static bool IsRewardedReceived(BattlePassTypeCost battlePassTypeCost, int receivedId);
    /// The reached chains that still hold a reward.
    [[nodiscard]] std::vector<BattlePassChainInfo> GetNotTakenChainInfos(bool calculateAllProgress) const;
    [[nodiscard]] int GetCountAvailableReward() const;
    /// Records the claim and grants the reward, once.
    static void GiveReward(BattlePassTypeCost battlePassTypeCost, const BattlePassChainInfo& battlePassChainInfo);

private:
    void RemoveBattlePass();
    void RemoveIcon();

    std::vector<BattlePassChainInfo> _chains;
};

}  // namespace lake
