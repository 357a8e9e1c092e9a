/*
 * Makes saved profiles and hands them to the next start. PutProfile turns a profile into a store
 * entry in the options, and the Driver's constructor writes that entry before the game starts, so
 * a profile put after the Driver is built has no effect on it.
 */
#include "drive/Profiles.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/profile/User.h"
#include "platform/base/Parse.h"
#include "platform/desktop/services/Clocks.h"

namespace lake {

namespace {

// Each word goes letter for letter into a flag: `joker` gives `tutorial_joker`. The literals are
// joined and then split at spaces, so each but the last must end in one.
constexpr std::string_view kTutorialNames =
    "first_launch_game level_1 firs_build build_hotel generator_coins magnet_booster rocket_booster shield_booster "
    "bet_multiplier bet_multiplier_2 magnet_on_board rocket_on_board shield_on_board combo_bar missed_move joker "
    "buying_five_cards joker_on_board repeated_joker_info slider_screen Up Down Adding Lock Key Rope Red Black Double "
    "OpenClose Victim Combination Bomb location_1_completed location_2_completed location_3_completed "
    "location_4_completed location_5_completed location_6_completed";

}  // namespace

UserSaveData ProfileAtLevel(int level) {
    UserSaveData profile;
    profile.startLevelCoeff = 1;
    profile.currentLevelId = level;
    // Only this number is capped; `currentLevelId` keeps the level that was asked for.
    profile.currentLevelXml = std::min(level, User::MaxCountLevelXml);
    profile.currentLocationId = 1;
    profile.coins = 100'000;
    profile.music = profile.sound = profile.vibration = true;
    // More games are offered when this is a multiple of ten.
    profile.countLaunchGame = 1;
    profile.specialOfferInfos._doNotShow = {"BeginnerPackage"};
    constexpr double kYear = 365 * 24 * 3600;
    profile.tipsRushInfo = {._wasGenerrate = true, ._lastCast = false, ._remainingTimeToGenerate = kYear};
    profile.battlePassInfo = {._wasGenerrate = true, ._sid = -1, ._lastCast = false, ._remainingTimeToGenerate = kYear};

    const auto setFlag = [&](std::string name) { profile.flags.push_back({std::move(name), std::string(kFlagTrue)}); };
    setFlag("was_shown_cut_scene");
    setFlag("was_rate_game");
    for (const std::string_view name : SplitWords(kTutorialNames)) setFlag(fmt::format("tutorial_{}", name));
    // The unlocks add up: level 9 gets none, level 13 the magnet and the rocket, level 14 all
    // three.
    if (level >= 10) setFlag("StartMagnet_unlocked");
    if (level >= 12) setFlag("StartRocket_unlocked");
    if (level >= 14) setFlag("StartShield_unlocked");
    return profile;
}

void PutProfile(DriverOptions& options, UserSaveData profile) {
    // Zero means no stamp. The time then comes from services opened on the same data folder for
    // this one reading; any other stamp is kept.
    if (profile.timeStamp == 0) profile.timeStamp = OpenServices(options).manualClock->Now();
    options.entries[std::string(UserSaveData::kStoreKey)] = profile.ToJson();
}

DesktopServices OpenServices(const DriverOptions& options) {
    return MakeDesktopServices(
        {.dataFolder = options.dataFolder, .offline = true, .manualClock = true, .quiet = true, .seed = options.seed});
}

}  // namespace lake
