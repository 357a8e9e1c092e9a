/*
 * Turns the coins of won levels into progress, pays for filled chains and moves the event between
 * running and waiting. The lasting state is the profile's record, reached through Event(); the
 * object itself holds the chains built from it and what the menu has yet to show. Coins enter
 * through CalculateAndAddRequiredProgress, and CheckCompleted then calls ChainCompleted until the
 * rest no longer fills a chain or the safe is won. Init must run before chains are looked up, and
 * again whenever the record gets a new event, which the constructor's handler sees to.
 */
#include "live/tipsrush/TipsRush.h"

#include "core/Game.h"
#include "live/common/LiveEvents.h"
#include "live/tipsrush/TipsRushIcon.h"

namespace lake {

namespace {

constexpr int kFirstLevel = 26;
constexpr int kNeedPerChain = 100;
/// Only whole hundreds of coins count.
constexpr int kCoinsPerTip = 100;
constexpr int kProgressPerTip = 10;

constexpr int kCountCoinForSafe = 5000;
constexpr float kCountTimeFreeStartForSafe = 1800;
constexpr int kCountBoosterForSafe = 1;

TipsRushInfo& Event() {
    return Profile().GetTipsRushInfo();
}

// Zero active time is what makes IsRunning false, so this ends the event as well as starting the
// countdown to the next.
void StartWait() {
    Event()._remainingActiveTime = 0;
    Event()._remainingTimeToGenerate = TipsRushInfo::_timeToNextGeneration;
    Event()._lastCast = false;
}

ItemViewType ItemOf(TypeBoosterForChain booster) {
    if (booster == TypeBoosterForChain::ROCKET) return ItemViewType::StartRocket;
    // Whatever is neither a rocket nor a magnet counts as the shield.
    return booster == TypeBoosterForChain::MAGNET ? ItemViewType::StartMagnet : ItemViewType::StartShield;
}

}  // namespace

TipsRush::TipsRush() {
    Profile().TipsRushGenerated.Add(*this, [this] {
        // The old icon and its unshown progress go first, so that nothing of the last event
        // carries over to the new ladder.
        RemoveIcon();
        Init();
    });
}

// --- The event ---

bool TipsRush::IsAvailable() {
    return Profile().CurrentLevelId >= kFirstLevel;
}

bool TipsRush::IsRunning() {
    return Event()._remainingActiveTime > 0;
}

void TipsRush::Init() {
    InitChains();
    // The chain is put in range before GetMaxProgress reads it below: a chain of -1 would need 0
    // progress.
    Event()._currentChain = std::clamp(Event()._currentChain, 0, kTipsRushSafeId);
    Event()._currentProgress = std::max(Event()._currentProgress, 0);
    // Winning the safe ends the event. A damaged record that says both would fill the bar for ever; one that holds a
    // full bar would have the icon count backwards. Each arrival of progress completes the chains that it fills.
    if (IsRunning()) {
        Event()._mainRewardAvailable = false;
        // On chain 1, which needs 200, a stored 250 becomes 199.
        Event()._currentProgress = std::min(Event()._currentProgress, GetMaxProgress() - 1);
    }
}

void TipsRush::InitChains() {
    _chains = BuildTipsRushChains(Event()._sid);
}

void TipsRush::CreateTipsRush() {
    Profile().GenerateTipsRushInfo();
}

void TipsRush::CreateTipsRushAboutDialogAfterCreate(const Callback<bool>& onCompleted) {
    OfferAboutDialog(DialogType::TipsRushAbout, onCompleted);
    // Set whether or not the dialog could open. When it couldn't, `onCompleted` has already run
    // with false by now, and the flag was not yet set for it.
    Event()._wasShownAboutDialog = true;
    RequestSave();
}

void TipsRush::CheckNeedRemoveTipsRush() {
    // The icon stays while the event runs, while _lastCast is set, or while it still owes the
    // player the sight of the safe.
    if (IsRunning() || Event()._lastCast || (Icon && Icon->OwesSafe())) return;
    RemoveTipsRush();
}

void TipsRush::RemoveTipsRush() {
    StartWait();
    RemoveIcon();
    RequestSave();
}

void TipsRush::RemoveIcon() {
    // Cleared even when there is no icon, because progress can be collected before one exists.
    CollectedProgress = 0;
    NeedMoneyFlyAction = false;
    if (!Icon) return;
    Icon->StopShowingProgress();
    // Icon is emptied before the removal starts, so no one reaches the old icon through it during
    // the fade.
    RemoveIconFromMenu(std::exchange(Icon, nullptr).Get());
}

// --- The ladder ---

const TipsRushChainInfo* TipsRush::GetChainById(int id) const {
    return id >= 0 && id < std::ssize(_chains) ? &_chains[static_cast<std::size_t>(id)] : nullptr;
}

const TipsRushChainInfo* TipsRush::GetActiveChain() const {
    const TipsRushChainInfo* chain = GetChainById(GetCurrentChainId());
    Utility::myassert(chain != nullptr);
    return chain;
}

int TipsRush::GetCurrentChainId() const {
    return Event()._currentChain;
}

int TipsRush::GetMaxProgressByChainId(int id) {
    // The need grows by 100 with each chain: 100 for chain 0, 200 for chain 1, 300 for chain 2.
    return kNeedPerChain * (id + 1);
}

std::vector<TipsRushChainInfo> TipsRush::GetSafeContent() {
    using enum ChainType;
    using enum TypeBoosterForChain;
    return {{.Type = COINS, .Count = kCountCoinForSafe},
            {.Type = FREE_START, .Time = kCountTimeFreeStartForSafe},
            {.Type = UNLIMITED_BOOSTER, .TypeBooster = MAGNET, .Count = kCountBoosterForSafe},
            {.Type = UNLIMITED_BOOSTER, .TypeBooster = ROCKET, .Count = kCountBoosterForSafe},
            {.Type = UNLIMITED_BOOSTER, .TypeBooster = COMBO_SHIELD, .Count = kCountBoosterForSafe}};
}

void TipsRush::CalculateAndAddRequiredProgress(int countCollectedCoins) {
    // The division comes first and drops the remainder: 250 coins make 2 tips and so 20 progress,
    // while 99 make none.
    const int value = countCollectedCoins / kCoinsPerTip * kProgressPerTip;
    if (!IsRunning() || !Event()._wasShownAboutDialog) return;
    if (value > 0) NeedMoneyFlyAction = true;
    // The same value goes to both totals: the record's progress, which pays chains, and the part
    // that the icon still has to show. Both stop at the limit instead of overflowing.
    CollectedProgress = Utility::SaturatingAdd(CollectedProgress, value);
    Event()._currentProgress = Utility::SaturatingAdd(Event()._currentProgress, value);
    CheckCompleted();
}

void TipsRush::SubtractCollectedProgress(int delta) {
    CollectedProgress = std::max(CollectedProgress - delta, 0);
}

void TipsRush::CheckCompleted() {
    while (!Event()._mainRewardAvailable && Event()._currentProgress >= GetMaxProgress()) ChainCompleted();
}

void TipsRush::ChainCompleted() {
    if (const TipsRushChainInfo* chain = GetActiveChain()) GiveReward(*chain);
    // Reward and need both depend on the current chain, so they are settled before it moves on.
    Event()._currentProgress -= GetMaxProgress();
    if (!CheckCompletedAllChains()) {
        ++Event()._currentChain;
        return;
    }
    // The current chain stays at the safe, and the wait begins here, before the icon has shown the
    // win; CheckNeedRemoveTipsRush takes the icon away later.
    Event()._mainRewardAvailable = true;
    StartWait();
}

void TipsRush::GiveReward(const TipsRushChainInfo& reward) {
    User& user = Profile();
    switch (reward.Type) {
        case ChainType::COINS:
            CountAddingCoins = reward.Count;
            user.IncCoinsCount(reward.Count, false);
            break;
        case ChainType::UNLIMITED_BOOSTER:
            // Those in the safe are counted, and go into the stock.
            if (reward.Count > 0) {
                user.SetItemCountByType(ItemOf(reward.TypeBooster), reward.Count);
            } else {
                user.SetUnlimBoosterTime(ItemOf(reward.TypeBooster), reward.Time);
            }
            break;
        case ChainType::JOKER:
            user.SetItemCountByType(ItemViewType::Joker, reward.Count);
            break;
        case ChainType::FREE_START:
            user.UnlimFreeLevelStart += reward.Time;
            break;
        case ChainType::SAFE:
            // The contents are paid through this same method. None of them is a safe, so it goes
            // just one level deep.
            for (const TipsRushChainInfo& content : GetSafeContent()) GiveReward(content);
            break;
    }
}

}  // namespace lake
