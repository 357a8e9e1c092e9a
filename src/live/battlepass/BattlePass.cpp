/*
 * Applies the rules of a season to the record in the profile, which holds the keys, the claims and
 * the remaining time; the object itself keeps little more than the list of chains. Keys arrive as
 * pending in `AddProgress` and count as applied after `TransferCollectedProgress`. The key total
 * decides the current chain, and with it which rewards are open. Claims are recorded by
 * `GiveReward`. When a season ends, the remaining rewards are granted before its id is wiped.
 */
#include "live/battlepass/BattlePass.h"

#include <array>

#include <fmt/format.h>

#include "core/Game.h"
#include "live/battlepass/BattlePassIcon.h"
#include "live/common/LiveEvents.h"

namespace lake {

namespace {

constexpr int kFirstLevel = 50;
// A negative id means that there is no season, and the checks for `_sid < 0` rely on that.
constexpr int kRemovedSid = -1;
constexpr std::array kTracks{BattlePassTypeCost::Free, BattlePassTypeCost::Pay};

BattlePassInfo& Season() {
    return Profile().GetBattlePassInfo();
}

// The sum saturates, so huge values stop at the limit instead of overflowing.
int Keys(bool withPending) {
    return Utility::SaturatingAdd(Season()._currentProgress, withPending ? Season()._colectedProgress : 0);
}

bool HasAllKeys(bool withPending) {
    return Keys(withPending) >= KeysThroughChain(kBattlePassMainChainId);
}

// Chain 3 on the free track gives "3_Free". These strings are kept in the season's record, so with
// another format earlier claims would no longer be recognised.
std::string ClaimId(BattlePassTypeCost typeCost, int chainId) {
    return fmt::format("{}_{}", chainId, typeCost == BattlePassTypeCost::Free ? "Free" : "Pay");
}

bool IsUnclaimed(const BattlePassChainInfo& chain, BattlePassTypeCost typeCost) {
    return chain.RewardOn(typeCost) && !BattlePass::IsRewardedReceived(typeCost, chain.Id);
}

/// How many of the chain's rewards the player could take.
int CountClaimable(const BattlePassChainInfo& chain, bool withPending) {
    // An ordinary chain counts once the keys have gone past it: if they lead to chain 4, chains 0
    // to 3 are reached and 4 isn't.
    const bool isReached = chain.IsMainChain() ? HasAllKeys(true) : chain.Id < ChainIdForKeys(Keys(withPending));
    if (!isReached) return 0;
    return static_cast<int>(std::ranges::count_if(kTracks, [&](auto track) { return IsUnclaimed(chain, track); }));
}

// Any value other than rocket and magnet becomes the shield.
ItemViewType ItemOf(BattlePassTypeBooster booster) {
    if (booster == BattlePassTypeBooster::ROCKET) return ItemViewType::StartRocket;
    return booster == BattlePassTypeBooster::MAGNET ? ItemViewType::StartMagnet : ItemViewType::StartShield;
}

void Grant(const BattlePassRewardInfo& reward) {
    using enum BattlePassTypeReward;
    User& user = Profile();
    switch (reward.Type) {
        case COINS:
            user.IncCoinsCount(reward.Count, true);
            break;
        // The generator's bonus comes with the start of the season.
        case COINS_GENERATOR:
            break;
        case BOOSTER:
            // The count is added to the stock, since `SetItemCountByType` takes a change.
            user.SetItemCountByType(ItemOf(reward.TypeBooster), reward.Count);
            break;
        case UNLIM_BOOSTER:
            user.SetUnlimBoosterTime(ItemOf(reward.TypeBooster), reward.Time);
            break;
        case JOKER:
            user.SetItemCountByType(ItemViewType::Joker, reward.Count);
            break;
        case FREE_START:
            user.UnlimFreeLevelStart += reward.Time;
            break;
        case UNDO_OR_JOKER:
        case UNDO:
            user.SetItemCountByType(ItemViewType::Undo, reward.Count);
            break;
        case MAIN:
            // The main reward is a bundle, granted piece by piece through this same function. The
            // bundle must not hold a `MAIN` entry, or the calls would never end.
            std::ranges::for_each(BattlePassMainRewardContent(), Grant);
            break;
    }
}

}  // namespace

// A newly generated season drops the old icon first, then builds the chains for the new id.
BattlePass::BattlePass() {
    Profile().BattlePassGenerated.Add(*this, [this] {
        RemoveIcon();
        Init();
    });
}

// --- The season ---

bool BattlePass::IsAvailable() {
    return Profile().CurrentLevelId >= kFirstLevel;
}

bool BattlePass::IsRunning() {
    return Season()._remainingActiveTime > 0;
}

void BattlePass::Init() {
    _chains = BuildBattlePassChains(Season()._sid);
    CheckNeedRemoveBattlePass();
}

void BattlePass::CreateBattlePass() {
    Profile().GenerateBattlePassInfo();
}

void BattlePass::CreateBattlePassAboutDialogAfterCreate(const Callback<bool>& onCompleted) {
    OfferAboutDialog(DialogType::BattlePassAbout, onCompleted);
    Season()._wasShownAboutDialog = true;
    RequestSave();
}

// Does nothing while the season runs, while `_lastCast` is set or when there is no season. The
// rewards come before the removal because they are looked up by the season id, which the removal
// overwrites.
void BattlePass::CheckNeedRemoveBattlePass() {
    if (IsRunning() || Season()._lastCast || Season()._sid < 0) return;
    CheckNeedTakeRemainingRewards();
    RemoveBattlePass();
}

void BattlePass::CheckNeedTakeRemainingRewards() {
    if (Season()._sid < 0) return;
    // Builds its own list from the record, as a static method has no `_chains` to use.
    for (const BattlePassChainInfo& chain : BuildBattlePassChains(Season()._sid)) {
        if (CountClaimable(chain, false) == 0) continue;
        // Both tracks can be passed on, since `GiveReward` skips one that is empty or already
        // claimed.
        for (const BattlePassTypeCost track : kTracks) GiveReward(track, chain);
    }
}

void BattlePass::RemoveBattlePass() {
    Season()._sid = kRemovedSid;
    Season()._remainingActiveTime = 0;
    Season()._remainingTimeToGenerate = BattlePassInfo::_timeToNextGeneration;
    RemoveIcon();
    RequestSave();
}

void BattlePass::RemoveIcon() {
    // With the icon gone, there is nothing for waiting keys to fly to.
    NeedPreogressFlyAction = false;
    // The member is emptied before the icon is handed over, so it no longer refers to an icon on
    // its way out.
    RemoveIconFromMenu(std::exchange(BattlePassIcon, nullptr).Get());
}

// --- Keys ---

void BattlePass::AddProgress(int value) {
    if (value <= 0 || !IsRunning()) return;
    NeedPreogressFlyAction = true;
    Season()._colectedProgress = Utility::SaturatingAdd(Season()._colectedProgress, value);
    RequestSave();
}

void BattlePass::TransferCollectedProgress() {
    // The sum has to be taken before the pending keys are cleared, or they would be lost. With 12
    // applied and 5 pending, the record ends at 17 and 0.
    Season()._currentProgress = Keys(true);
    Season()._colectedProgress = 0;
    RequestSave();
}

void BattlePass::RecalculateProgress() {
    TransferCollectedProgress();
}

// Uses the chain's id as its index in `_chains`, so `Init` must have built the list; `at` throws
// for an id outside it.
const BattlePassChainInfo& BattlePass::GetCurrentChain(bool calculateAllProgress) const {
    return _chains.at(static_cast<std::size_t>(ChainIdForKeys(Keys(calculateAllProgress))));
}

// The chain being worked on isn't unlocked yet: with chain 4 current, 3 is and 4 isn't.
bool BattlePass::IsChainUnlock(int id) const {
    return id < GetCurrentChain(false).Id;
}

bool BattlePass::IsCompleted(bool calculateAllProgress) const {
    return HasAllKeys(calculateAllProgress);
}

// If the current chain takes 10 keys and ends at 30 in total, 24 applied keys leave 6, so the
// progress is 4.
int BattlePass::GetProgressForCurrentChain() const {
    return GetMaxProgressForCurrenChain() - GetLeftProgressToCompleteCurrentChain(false);
}

// Pending keys count, but the chain is still the one that the applied keys are in, so the result
// can pass its maximum. With a chain of 10 that ends at 30, a total of 33 gives 13.
int BattlePass::GetCurrentAllProgress() const {
    return GetMaxProgressForCurrenChain() - GetLeftProgressToCompleteCurrentChain(true);
}

int BattlePass::GetMaxProgressForCurrenChain() const {
    return KeysForChain(GetCurrentChain(false).Id);
}

// Negative when the pending keys reach beyond the end of the chain.
int BattlePass::GetLeftProgressToCompleteCurrentChain(bool calculateAllProgress) const {
    return KeysThroughChain(GetCurrentChain(false).Id) - Keys(calculateAllProgress);
}

// Here the chain too is found with the pending keys, unlike in the methods above. For a chain from
// 20 to 30, 24 keys give 0.4.
float BattlePass::GetProgressToNextChain() const {
    if (IsCompleted(true)) return 0;
    const int id = GetCurrentChain(true).Id;
    return InverseLerp(static_cast<float>(KeysThroughChain(id - 1)), static_cast<float>(KeysThroughChain(id)),
                       static_cast<float>(Keys(true)));
}

// --- Rewards ---

bool BattlePass::IsRewardedReceived(BattlePassTypeCost battlePassTypeCost, int receivedId) {
    return Utility::Contains(Season()._receivedRewardIds, ClaimId(battlePassTypeCost, receivedId));
}

// Filters a copy, so `_chains` stays whole.
std::vector<BattlePassChainInfo> BattlePass::GetNotTakenChainInfos(bool calculateAllProgress) const {
    std::vector<BattlePassChainInfo> chains = _chains;
    std::erase_if(chains, [=](const auto& chain) { return CountClaimable(chain, calculateAllProgress) == 0; });
    return chains;
}

int BattlePass::GetCountAvailableReward() const {
    int count = 0;
    for (const BattlePassChainInfo& chain : _chains) count += CountClaimable(chain, true);
    return count;
}

// Doesn't check that the chain is reached; the callers do that first. The claim is recorded before
// the grant, and a repeated call stops at the first line.
void BattlePass::GiveReward(BattlePassTypeCost battlePassTypeCost, const BattlePassChainInfo& battlePassChainInfo) {
    if (!IsUnclaimed(battlePassChainInfo, battlePassTypeCost)) return;
    Season()._receivedRewardIds.push_back(ClaimId(battlePassTypeCost, battlePassChainInfo.Id));
    Grant(*battlePassChainInfo.RewardOn(battlePassTypeCost));
    RequestSave();
}

}  // namespace lake
