#pragma once

#include <vector>

#include "live/tipsrush/TipsRushChainInfo.h"
#include "platform/base/Callback.h"

namespace lake {

class TipsRushIcon;

/// The rules of the tips rush, over the record in the profile. The coins of won levels fill a ladder of chains, and
/// each chain pays the moment it is full; the menu icon shows that afterwards.
class TipsRush final : public Object {
public:
    Ref<TipsRushIcon> Icon;
    /// Coins that are granted but haven't set off for the menu's counter, which leaves them out.
    int CountAddingCoins = 0;
    /// Progress that the menu icon has yet to show.
    int CollectedProgress = 0;
    /// That progress waits to fly to the menu icon.
    bool NeedMoneyFlyAction = false;

    TipsRush();

    // --- The event ---

    /// The player has come far enough to take part.
    [[nodiscard]] static bool IsAvailable();
    /// An event has time left.
    [[nodiscard]] static bool IsRunning();
    /// Builds the ladder for the record's event.
    void Init();
    /// Starts the first event.
    void CreateTipsRush();
    /// `onCompleted` gets true after the dialog, or false at once when it can't be shown. Progress counts from now on.
    void CreateTipsRushAboutDialogAfterCreate(const Callback<bool>& onCompleted);
    /// Once the player has seen the event's end, or its safe: takes the icon away and starts the wait for the next.
    void CheckNeedRemoveTipsRush();

    // --- The ladder ---

    [[nodiscard]] const std::vector<TipsRushChainInfo>& Chains() const { return _chains; }
    /// Null outside the ladder.
    [[nodiscard]] const TipsRushChainInfo* GetChainById(int id) const;
    /// Null, with a soft assertion, when the record's chain lies outside the ladder.
    [[nodiscard]] const TipsRushChainInfo* GetActiveChain() const;
    [[nodiscard]] int GetCurrentChainId() const;
    [[nodiscard]] int GetMaxProgress() const { return GetMaxProgressByChainId(GetCurrentChainId()); }
    [[nodiscard]] static int GetMaxProgressByChainId(int id);
    [[nodiscard]] bool CheckCompletedAllChains() const { return GetCurrentChainId() >= kTipsRushSafeId; }
    [[nodiscard]] static std::vector<TipsRushChainInfo> GetSafeContent();

    /// Turns a won level's coins into progress and pays the chains that it fills.
    void CalculateAndAddRequiredProgress(int countCollectedCoins);
    void SubtractCollectedProgress(int delta);

private:
    void CheckCompleted();
    void ChainCompleted();
    void GiveReward(const TipsRushChainInfo& reward);
    /// The ladder of this event, from its seed.
    void InitChains();
    /// Ends the event: the hour of waiting starts over and the icon goes.
    void RemoveTipsRush();
    void RemoveIcon();

    std::vector<TipsRushChainInfo> _chains;
};

}  // namespace lake
