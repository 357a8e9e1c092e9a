#pragma once

#include <vector>

namespace lake {

class User;
struct GameEconomyData;

/// What Play takes for a level.
struct LaunchPrice {
    /// What covers the first stake. A higher bet still costs the difference.
    enum class Cover { None, FirstLevels, UnlimitedTime, FreeStart };

    Cover cover = Cover::None;
    int coins = 0;

    bool operator==(const LaunchPrice&) const = default;
};

/// The levels up to this one cost no coins.
inline constexpr int kLastFreeLevel = 3;

/// At the profile's level and bet, with the free starts that it holds now.
[[nodiscard]] LaunchPrice CalculateLaunchCost(const User& user, const GameEconomyData& economy);

/// The bet to play at where `offered` lacks the stored one, as a record from before a bet moved to later levels
/// holds: the highest offered bet below it, or else the lowest offered. The stored bet when none is offered.
[[nodiscard]] int OfferedStartCoeff(int startCoeff, const std::vector<int>& offered);

/// An ad's bonus on a won level's coins: a tenth, to the nearest ten, with halves going to the even ten.
[[nodiscard]] int WinAdBonus(int coins);
/// An ad's bonus on a location's coins: a tenth, rounded down to tens.
[[nodiscard]] int LocationAdBonus(int coins);

}  // namespace lake
