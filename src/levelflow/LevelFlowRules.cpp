#include "levelflow/LevelFlowRules.h"

#include <cmath>

#include "core/profile/User.h"
#include "core/settings/GameEconomyData.h"

namespace lake {

LaunchPrice CalculateLaunchCost(const User& user, const GameEconomyData& economy) {
    const int level = user.CurrentLevelId;
    const int cost = economy.GetLaunchCost(user.StartLevelCoeff(), level);
    const int difference = cost - economy.GetLaunchCost(1, level);
    if (user.UnlimFreeLevelStart > 0) return {LaunchPrice::Cover::UnlimitedTime, difference};
    if (user.FreeLevelStart > 0) return {LaunchPrice::Cover::FreeStart, difference};
    if (level <= kLastFreeLevel) return {LaunchPrice::Cover::FirstLevels, 0};
    return {LaunchPrice::Cover::None, cost};
}

int WinAdBonus(int coins) {
    return 10 * static_cast<int>(std::lrint(static_cast<float>(coins) / 100));
}

int LocationAdBonus(int coins) {
    return 10 * (coins / 100);
}

}  // namespace lake
