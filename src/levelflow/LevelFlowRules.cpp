/*
 * Works out what a level costs to start, which bet to play and how much an ad adds to the coins.
 * These are plain calculations on their arguments and change nothing in the profile.
 */
#include "levelflow/LevelFlowRules.h"

#include <algorithm>
#include <cmath>

#include "core/profile/User.h"
#include "core/settings/GameEconomyData.h"

namespace lake {

namespace {

/// An ad's bonus is paid in whole tens: one for each hundred coins.
constexpr int kBonusStep = 10;
constexpr int kCoinsPerStep = 100;

}  // namespace

LaunchPrice CalculateLaunchCost(const User& user, const GameEconomyData& economy) {
    const int level = user.CurrentLevelId;
    const int cost = economy.GetLaunchCost(user.StartLevelCoeff(), level);
    const int difference = cost - economy.GetLaunchCost(1, level);
    // The order decides which cover is used: unlimited time comes before a counted free start.
    // Both leave the difference to pay, so a bet costing 300 against a basic 100 takes 200.
    if (user.UnlimFreeLevelStart > 0) return {LaunchPrice::Cover::UnlimitedTime, difference};
    if (user.FreeLevelStart > 0) return {LaunchPrice::Cover::FreeStart, difference};
    if (level <= kLastFreeLevel) return {LaunchPrice::Cover::FirstLevels, 0};
    return {LaunchPrice::Cover::None, cost};
}

int OfferedStartCoeff(int startCoeff, const std::vector<int>& offered) {
    if (offered.empty() || std::ranges::find(offered, startCoeff) != offered.end()) return startCoeff;
    int below = 0;
    for (const int bet : offered) {
        if (bet < startCoeff) below = std::max(below, bet);
    }
    // With 1, 3 and 5 offered, a stored 4 becomes 3 and a stored 0 becomes 1.
    return below > 0 ? below : std::ranges::min(offered);
}

int WinAdBonus(int coins) {
    // 250 coins give 20 and 350 give 40.
    return kBonusStep * static_cast<int>(std::lrint(static_cast<float>(coins) / kCoinsPerStep));
}

int LocationAdBonus(int coins) {
    // Integer division drops the rest: 299 coins give 20, and 99 give none.
    return kBonusStep * (coins / kCoinsPerStep);
}

}  // namespace lake
