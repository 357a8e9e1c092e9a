/*
 * Turns the profile into a save record and back. ToSaveData copies the state as it stands,
 * including what is committed to a level that hasn't begun. Load refunds those amounts, brings
 * most counts and positions into range, and then runs the timers over the time away. Its order
 * matters: the level file is settled after the replay fields are read, and the timers run last, on
 * records already in place.
 */
#include <algorithm>

#include "core/Game.h"
#include "core/profile/User.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace lake {
namespace {

/// Far beyond any real bonus, and far from overflowing the generator's sums.
constexpr int kLargestGeneratorBonus = 1'000'000;

/// A stock below none would swallow whatever is given next, as a debt that no one meant.
int Stock(int amount) {
    return std::max(amount, 0);
}

double Stock(double seconds) {
    return std::max(seconds, 0.0);
}

int WithRefund(int amount, int committed) {
    // Each part is floored on its own, so a negative one can't eat into the other: 100 and -20
    // give 100, not 80.
    return Utility::SaturatingAdd(Stock(amount), Stock(committed));
}

int ClampLevelXml(int levelXml) {
    return std::clamp(levelXml, 1, User::MaxCountLevelXml);
}

}  // namespace

UserSaveData User::ToSaveData() const {
    const Booster& magnet = BoosterOf(ItemViewType::StartMagnet);
    const Booster& shield = BoosterOf(ItemViewType::StartShield);
    const Booster& rocket = BoosterOf(ItemViewType::StartRocket);
    // Designated initializers must follow the order in which UserSaveData declares its fields, so
    // a new field goes in at its declared place.
    return {
        .startLevelCoeff = StartLevelCoeff(),
        .currentLevelXml = CurrentLevelXml,
        .coins = _coins,
        .costPurchasedBoosters = _costPurchasedBoosters,
        .stars = _stars,
        .freeLevelStart = FreeLevelStart,
        .currentLevelId = CurrentLevelId,
        .currentLocationId = CurrentLocationId,
        .currentCountGameResult = _currentCountGameResult,
        .difficultyGame = _difficultyGame,
        .countRequestsInterstitial = _countRequestsInterstitial,
        .lastLevelShowRateDialog = LastLevelShowRateDialog,
        .lastLevelShowMoreGamesDialog = LastLevelShowMoreGamesDialog,
        .countLaunchGame = CountLaunchGame,
        .flags = _flags,
        .RandomLevels = _randomLevels,
        .playTime = _playTime,
        .timeShortageOfCoins = _timeShortageOfCoins,
        .newLevelsAreOver = _newLevelsAreOver,
        .music = _music,
        .sound = _sound,
        .vibration = _vibration,
        .undo = BoosterOf(ItemViewType::Undo).count,
        .joker = BoosterOf(ItemViewType::Joker).count,
        .startMagnet = magnet.count,
        .unusedCountStartMagnet = magnet.unusedCount,
        .startShield = shield.count,
        .unusedCountStartShield = shield.unusedCount,
        .startRocket = rocket.count,
        .unusedCountRocket = rocket.unusedCount,
        .unlimMagnetTime = magnet.unlimTime,
        .unlimStartShieldTime = shield.unlimTime,
        .unlimStartRocketTime = rocket.unlimTime,
        .unlimFreStart = UnlimFreeLevelStart,
        .generatorCoinsInfo = _generatorCoinsInfo,
        .tipsRushInfo = _tipsRushInfo,
        .battlePassInfo = _battlePassInfo,
        .specialOfferInfos = _specialOfferInfos,
        .lastBuildObject = _lastBuildObject,
        .newObjectsForBuild = _newObjectsForBuild,
    };
}

void User::Load(const UserSaveData& saveData) {
    _flags = saveData.flags;
    // With 300 coins saved and 200 spent on boosters for a level that hasn't begun, the player
    // gets 500 back.
    _coins = WithRefund(saveData.coins, saveData.costPurchasedBoosters);
    // Cleared along with the refund, or the next save would carry the cost and the next load would
    // pay it again.
    _costPurchasedBoosters = 0;
    _stars = saveData.stars;

    // Assigning a whole Booster sets the fields not named here to zero. For the start boosters
    // below, that clears the unused count which has just been refunded into the stock.
    BoosterOf(ItemViewType::Undo) = {.count = Stock(saveData.undo)};
    BoosterOf(ItemViewType::Joker) = {.count = Stock(saveData.joker)};
    BoosterOf(ItemViewType::StartMagnet) = {.count = WithRefund(saveData.startMagnet, saveData.unusedCountStartMagnet),
                                            .unlimTime = Stock(saveData.unlimMagnetTime)};
    BoosterOf(ItemViewType::StartShield) = {.count = WithRefund(saveData.startShield, saveData.unusedCountStartShield),
                                            .unlimTime = Stock(saveData.unlimStartShieldTime)};
    BoosterOf(ItemViewType::StartRocket) = {.count = WithRefund(saveData.startRocket, saveData.unusedCountRocket),
                                            .unlimTime = Stock(saveData.unlimStartRocketTime)};

    // A level or a location outside its range would leave nothing to play.
    CurrentLevelId = std::max(saveData.currentLevelId, 1);
    CurrentLevelXml = ClampLevelXml(saveData.currentLevelXml);
    CurrentLocationId = std::clamp(saveData.currentLocationId, 1, MaxCountLocation);
    _randomLevels = saveData.RandomLevels;
    // Clamps the replays in place, since GetLevelXml hands out the last of them as a level file.
    std::ranges::transform(_randomLevels, _randomLevels.begin(), ClampLevelXml);
    _difficultyGame = saveData.difficultyGame;
    // The saved step may lie outside the rows that the settings now have, so the settings must be
    // available before Load runs.
    ClampDifficulty();

    _newLevelsAreOver = saveData.newLevelsAreOver;
    // The level files follow the levels until they run out. A record that pairs a level with another's file would
    // deal that file's cards under the level's own tutorial, which then waits for a card that isn't there.
    if (CurrentLevelId <= MaxCountLevelXml) {
        // Level 40 saved with file 57 goes back to file 40. ClearReplays also resets the flag for
        // finished levels, so this must come after the flag and the replays are loaded; earlier,
        // the saved values would overwrite the reset.
        CurrentLevelXml = CurrentLevelId;
        ClearReplays();
    }
    _currentCountGameResult = saveData.currentCountGameResult;
    // Kept as saved, since StartLevelCoeff clamps it whenever it is read.
    _startLevelCoeff = saveData.startLevelCoeff;
    CountLaunchGame = saveData.countLaunchGame;
    FreeLevelStart = Stock(saveData.freeLevelStart);
    UnlimFreeLevelStart = Stock(saveData.unlimFreStart);
    _lastBuildObject = saveData.lastBuildObject;
    _newObjectsForBuild = saveData.newObjectsForBuild;
    LastLevelShowRateDialog = saveData.lastLevelShowRateDialog;
    LastLevelShowMoreGamesDialog = saveData.lastLevelShowMoreGamesDialog;
    _countRequestsInterstitial = saveData.countRequestsInterstitial;
    _music = saveData.music;
    _sound = saveData.sound;
    _vibration = saveData.vibration;
    _generatorCoinsInfo = saveData.generatorCoinsInfo;
    _tipsRushInfo = saveData.tipsRushInfo;
    _battlePassInfo = saveData.battlePassInfo;
    // Both bonuses get the same limits through pointers to the fields just loaded, so this has to
    // follow their assignment.
    for (int* bonus : {&_generatorCoinsInfo._extraCoinsForShowAds, &_battlePassInfo._additionalCoinsForGenerator}) {
        *bonus = std::clamp(*bonus, 0, kLargestGeneratorBonus);
    }
    _specialOfferInfos = saveData.specialOfferInfos;
    _playTime = saveData.playTime;
    _timeShortageOfCoins = saveData.timeShortageOfCoins;
    RequestSave();

    const WallTime now = Engine::GetServices().clock->Now();
    // A stamp later than the clock, as after the device's time was set back, is treated as now and
    // gives no time away instead of a negative one. A stamp of 500 with the clock at 800 gives
    // 300.
    const WallTime away = now - std::clamp<WallTime>(saveData.timeStamp, 0, now);
    // Converted before the division, so fractions of a second are kept.
    Main().DeltaTimeFromLastSave = static_cast<double>(away) / kWallSecond;
    // Comes last because it works on the timers and records loaded above, and would otherwise be
    // overwritten by them. Passing true keeps the clocks of play from counting the absence.
    UpdateTime(Main().DeltaTimeFromLastSave, true);
}

}  // namespace lake
