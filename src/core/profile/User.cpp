/*
 * Changes the player's coins, stars, boosters, flags and options and asks for the save. Most
 * amounts pass through Take and Add, which saturate instead of overflowing. The booster methods
 * share one array indexed by type and check the type before they index it. A purchase needs two
 * calls: IsHaveCoins only answers or leads to the store, and DecCoinsCount takes the coins. What
 * goes into a level that hasn't begun is counted apart, as unused boosters and their cost, until
 * it is cleared.
 */
#include "core/profile/User.h"

#include <cmath>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/audio/MusicManager.h"
#include "core/services/AnalyticsRealization.h"
#include "live/tournament/TournamentController.h"
#include "meta/carousel/ScrollScreen.h"

namespace lake {
namespace {

constexpr int kFirstLevelWithInterstitials = 26;
// The count must exceed this, so the fourth counted request is the first that can bring an ad.
constexpr int kRequestsWithoutInterstitial = 3;
constexpr int kFirstLevelWithShortage = 4;
/// A player who can't pay for this many launches is short of coins.
constexpr int kLaunchesInReserve = 4;

/// Asserts when there wasn't that much to take.
void Take(int& amount, int delta) {
    // Widened before the sign changes, since negating the lowest int would overflow. Taking 80
    // from 50 gives -30, which fails the assert and leaves 0.
    amount = Utility::SaturatingAdd(amount, -static_cast<long long>(delta));
    if (!Utility::myassert(amount >= 0)) amount = 0;
}

void Add(int& amount, int delta) {
    amount = Utility::SaturatingAdd(amount, delta);
}

}  // namespace

// --- Flags ---

const Flags* User::GetFlag(std::string_view flagName) const {
    const auto flag = std::ranges::find(_flags, flagName, &Flags::flagName);
    return flag == _flags.end() ? nullptr : &*flag;
}

// Changes the first flag of that name, the same one that GetFlag finds, or appends one when there
// is none. A duplicate further on keeps its value.
void User::SetFlag(std::string_view flagName, std::string_view flagVal) {
    if (const auto flag = std::ranges::find(_flags, flagName, &Flags::flagName); flag != _flags.end()) {
        flag->flagVal = flagVal;
    } else {
        _flags.push_back({std::string(flagName), std::string(flagVal)});
    }
    RequestSave();
}

void User::ClearFlag(std::string_view flagName) {
    // Erases one entry at most. If the name was appended twice, the second entry remains and the
    // flag still counts as present.
    if (const auto flag = std::ranges::find(_flags, flagName, &Flags::flagName); flag != _flags.end())
        _flags.erase(flag);
    RequestSave();
}

void User::SetBuildingUnlocked(std::string_view buildingName) {
    _flags.push_back({std::string(buildingName), std::string(kFlagTrue)});
    RequestSave();
}

// --- Coins and stars ---

bool User::IsHaveCoins(int coinsCount, const WayToStore& way) {
    // Having exactly the price is enough. Nothing is deducted here.
    if (_coins >= coinsCount) return true;
    if (way.dlg) way.dlg->Hide({.delay = kCloseDelay});
    if (way.needStoreDlg) {
        Dialogs().StartDialog(DialogType::Store, way.storeDlgDelay);
    } else {
        Carousel()->OpenStoreScreen();
    }
    return false;
}

void User::IncCoinsCount(int delta, bool needUpdateLabel) {
    Add(_coins, delta);
    if (needUpdateLabel) CoinsLabelOutdated.Emit();
    RequestSave();
}

void User::DecCoinsCount(int delta, std::string_view purchaseName, bool needUpdateLabel) {
    Take(_coins, delta);
    // With an empty name the coins are still taken, but no purchase is reported.
    if (Utility::myassert(!purchaseName.empty())) AnalyticsRealization::InAppPurchase(purchaseName, delta);
    if (IsInLevel()) Main().AddSpendInLevelResourcesForStat("coins", delta);
    if (needUpdateLabel) CoinsLabelOutdated.Emit();
    RequestSave();
}

void User::IncStarsCount(int delta, bool needUpdateLabel) {
    Add(_stars, delta);
    if (needUpdateLabel) StarsLabelOutdated.Emit();
    RequestSave();
}

void User::DecStarsCount(int delta, bool needUpdateLabel) {
    IncStarsCount(-delta, needUpdateLabel);
}

int User::GetCountRewardForAds() const {
    const auto launchCost = static_cast<float>(Economy().GetLaunchCost(1, CurrentLevelId));
    // The cost is a float so that the division keeps its fraction for the rounding up. A cost of
    // 1250 gives 12.5, then 13, then 130 coins; integer division would have given 120.
    return 10 * static_cast<int>(std::ceil(launchCost / 100));
}

void User::GiveRewardForShowInterstitial(std::string_view placement) {
    // The coins are given for any placement, but the label is refreshed at once only for the game
    // board.
    IncCoinsCount(GetCountRewardForAds(), placement == "game_board");
}

bool User::IsShortageOfCoins() const {
    if (CurrentLevelId < kFirstLevelWithShortage) return false;
    const int launchCost = Economy().GetLaunchCost(StartLevelCoeff(), CurrentLevelId);
    // Also guards the division below against a cost of zero.
    if (!Utility::myassert(launchCost > 0, this, "The launch cost must be above 0")) return false;
    // Whole launches only, at the player's present bet. With a launch cost of 100, 399 coins pay
    // for 3 launches and count as a shortage, while 400 pay for 4 and don't.
    return _coins / launchCost < kLaunchesInReserve;
}

// --- Boosters ---

bool User::IsBoosterUnlocked(ItemViewType type) const {
    // Joker and Undo need no flag. A start booster needs one such as "StartRocket_unlocked", and
    // its value must be "True", so presence alone isn't enough.
    if (!IsStartBooster(type)) return true;
    const Flags* flag = GetFlag(fmt::format("{}_unlocked", NameOf(type)));
    return flag && flag->flagVal == kFlagTrue;
}

int User::GetItemCountByType(ItemViewType type) const {
    // A type outside the enum reads as an empty stock; without the check, the array access would
    // throw.
    return IsBooster(type) ? BoosterOf(type).count : 0;
}

void User::SetItemCountByType(ItemViewType type, int delta) {
    if (Utility::myassert(IsBooster(type))) Add(BoosterOf(type).count, delta);
}

double User::GetUnlimBoosterTime(ItemViewType type) const {
    // Only start boosters have unlimited time, so Joker and Undo read as 0 and the setter ignores
    // them.
    return IsStartBooster(type) ? BoosterOf(type).unlimTime : 0;
}

void User::SetUnlimBoosterTime(ItemViewType type, double time) {
    if (IsStartBooster(type)) BoosterOf(type).unlimTime += time;
}

int User::GetUnusedCountBooster(ItemViewType type) const {
    return IsStartBooster(type) ? BoosterOf(type).unusedCount : 0;
}

void User::IncUnusedCountBooster(ItemViewType type, int delta) {
    // Another type changes nothing here, though the save is still requested.
    if (IsStartBooster(type)) Add(BoosterOf(type).unusedCount, delta);
    RequestSave();
}

void User::DecUnusedCountBooster(ItemViewType type, int delta) {
    if (IsStartBooster(type)) Take(BoosterOf(type).unusedCount, delta);
    RequestSave();
}

void User::ClearUnusedCountBooster() {
    for (Booster& booster : _boosters) booster.unusedCount = 0;
    RequestSave();
}

void User::IncCostPurchasedBoosters(int delta) {
    Add(_costPurchasedBoosters, delta);
    RequestSave();
}

void User::DecCostPurchasedBoosters(int delta) {
    Take(_costPurchasedBoosters, delta);
    RequestSave();
}

void User::ClearCostPurchasedBoosters() {
    _costPurchasedBoosters = 0;
    RequestSave();
}

// --- Locations ---

void User::SetLasBuildingObject(std::string buildingName) {
    _lastBuildObject = std::move(buildingName);
    RequestSave();
}

void User::AddNewObjectForBuild(const std::string& buildingName) {
    // Keeps each name in the list once, which is why RemoveNewObjectForBuild can stop after
    // erasing a single match.
    if (Utility::Contains(_newObjectsForBuild, buildingName)) return;
    _newObjectsForBuild.push_back(buildingName);
    RequestSave();
}

void User::RemoveNewObjectForBuild(const std::string& buildingName) {
    const auto object = std::ranges::find(_newObjectsForBuild, buildingName);
    if (object == _newObjectsForBuild.end()) return;
    _newObjectsForBuild.erase(object);
    RequestSave();
}

// --- Ads ---

void User::IncrCountRequestsInterstitial() {
    Add(_countRequestsInterstitial, 1);
    RequestSave();
}

void User::ClearCountRequestsInterstitial() {
    _countRequestsInterstitial = 0;
    RequestSave();
}

bool User::CheckNeedShowInterstitial() const {
    return CurrentLevelId >= kFirstLevelWithInterstitials && _countRequestsInterstitial > kRequestsWithoutInterstitial;
}

// --- Options ---

void User::EnableMusic(bool enable) {
    _music = enable;
    if (enable) {
        MusicPlayer().StartMusic();
    } else {
        MusicPlayer().StopMusic();
    }
    RequestSave();
}

void User::EnableSound(bool enable) {
    _sound = enable;
    RequestSave();
}

void User::EnableVibration(bool enable) {
    _vibration = enable;
    RequestSave();
}

// --- Reporting ---

void User::SendCustomProperty() const {
    using AnalyticsRealization::SetCustomProperty;
    using enum ItemViewType;
    SetCustomProperty("Coins", _coins);
    SetCustomProperty("Start", _stars);
    SetCustomProperty("Free_level_start_count", FreeLevelStart);
    // Cut to whole seconds, so 59.9 is reported as 59.
    SetCustomProperty("Free_level_start_unlim_time", static_cast<int>(UnlimFreeLevelStart));
    for (const ItemViewType type : {Joker, Undo, StartMagnet, StartRocket, StartShield}) {
        SetCustomProperty(fmt::format("{}_count", NameOf(type)), GetItemCountByType(type));
    }
    for (const ItemViewType type : kStartBoosters) {
        SetCustomProperty(fmt::format("{}_unlim_time", NameOf(type)), static_cast<int>(GetUnlimBoosterTime(type)));
    }
    // Left out while the tournaments have no id for the player.
    if (const std::string& uid = Tournaments()->GetUserUid(); !uid.empty()) SetCustomProperty("Player uid", uid);
}

}  // namespace lake
