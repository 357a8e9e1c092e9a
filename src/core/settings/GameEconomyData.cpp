/*
 * Loads the economy table and computes prices in coins from it. Prices start from a base cost, the
 * launch cost plus the increases in force at the level, and are scaled by a coefficient from the
 * bet's row. Undo, joker, rocket and shield prices also take a fixed factor per bet through Stake.
 * The startCoeff argument is the bet: it selects the row and, less one, indexes the factors.
 */
#include "core/settings/GameEconomyData.h"

#include <array>

#include <fmt/format.h>

#include "core/settings/DataFile.h"
#include "core/util/Utility.h"

namespace lake {
namespace {

constexpr int kBets = 3;

/// What the base cost is multiplied by at bets 1, 2 and 3.
using BetFactors = std::array<float, kBets>;
constexpr BetFactors kJokerFactors{3, 2, 3};
// Applied by GetStartJokerCost.
constexpr BetFactors kMagnetFactors{2, 2, 3};
constexpr BetFactors kRocketFactors{2.5f, 2, 3};
constexpr BetFactors kShieldFactors{3, 2, 3};
constexpr BetFactors kUndoFactors{0.1f, 0.2f, 0.3f};

int BaseCost(const GameEconomyData& economy, int level) {
    // The fraction of the launch cost is dropped before the increases are added. These add up and
    // may stand in any order: with a cost of 100, plus 50 from level 10 and 25 from level 20,
    // level 9 gives 100 and level 20 gives 175.
    int cost = static_cast<int>(economy.LaunchCost);
    for (const GameEconomyIncreaseCostInfo& increase : economy.GameEconomyIncreaseCostInfos) {
        if (increase.FromTheLevel <= level) cost += increase.DeltaCost;
    }
    return cost;
}

/// Asserts and gives a row of zeros when the bet has none.
GameEconomyInfo RowOf(const GameEconomyData& economy, int bet) {
    const auto row = std::ranges::find(economy.GameEconomyInfos, bet, &GameEconomyInfo::StartCoeff);
    if (row != economy.GameEconomyInfos.end()) return *row;
    Utility::myassert(false, &economy, fmt::format("Bet {} has no row", bet));
    return {};
}

float Stake(const GameEconomyData& economy, int bet, int level, const BetFactors& factors) {
    // Keeps bet - 1 inside the three factors; a bet outside 1 to 3 has a stake of 0.
    if (bet < 1 || bet > kBets) return 0;
    return static_cast<float>(BaseCost(economy, level)) * factors[static_cast<std::size_t>(bet - 1)];
}

}  // namespace

GameEconomyData GameEconomyData::Load() {
    const Json json = LoadDataFile("data/game_economy.json");
    GameEconomyData economy{.LaunchCost = json["launchCost"].AsFloat(),
                            .CountGeneratedCoins = json["countGeneratedCoins"].AsInt(),
                            .IncreaseGeneratedCoins = json["increaseGeneratedCoins"].AsInt()};
    // Rows keep the order of the file, which is also the order in which GetAvailableStartCoeffs
    // returns the bets.
    for (const Json& bet : json["bets"].Items()) {
        economy.GameEconomyInfos.push_back({.StartCoeff = bet["startCoeff"].AsInt(),
                                            .AvailableAfterLevel = bet["availableAfterLevel"].AsInt(),
                                            .FiveCardCoeff = bet["fiveCardCoeff"].AsFloat(),
                                            .JokerCoeff = bet["jokerCoeff"].AsFloat(),
                                            .StartJokerCoeff = bet["startJokerCoeff"].AsFloat(),
                                            .StartRocketCoeff = bet["startRocketCoeff"].AsFloat(),
                                            .StartShieldCoeff = bet["startShieldCoeff"].AsFloat(),
                                            .UndoCoeff = bet["undoCoeff"].AsFloat()});
    }
    for (const Json& increase : json["increaseCosts"].Items()) {
        economy.CreateIncreaseCost() = {.FromTheLevel = increase["fromTheLevel"].AsInt(),
                                        .DeltaCost = increase["deltaCost"].AsInt()};
    }
    return economy;
}

int GameEconomyData::GetLaunchCost(int startCoeff, int level) const {
    // The bet itself is the multiplier: bet 2 on a base cost of 150 costs 300. It is taken from
    // the row, so a bet without one costs 0.
    return RowOf(*this, startCoeff).StartCoeff * BaseCost(*this, level);
}

int GameEconomyData::GetFiveCardCost(int startCoeff, int level, int buy5CardsUseCount) const {
    // The price climbs by one base cost per earlier purchase, starting at two for bets 1 and 2 and
    // at three for bet 3. With a base cost of 100 and a coefficient of 1, bet 3 after one purchase
    // costs 400.
    const int steps = buy5CardsUseCount + (startCoeff > 2 ? 3 : 2);
    return static_cast<int>(RowOf(*this, startCoeff).FiveCardCoeff *
                            static_cast<float>(steps * BaseCost(*this, level)));
}

int GameEconomyData::GetUndoCost(int startCoeff, int level, int undoUseCount) const {
    // Each undo already used adds the first price once more. With a base cost of 100, a
    // coefficient of 1 and bet 2, the third undo costs 100 * 0.2 * 3 = 60.
    const float stake = Stake(*this, startCoeff, level, kUndoFactors) * static_cast<float>(undoUseCount + 1);
    return static_cast<int>(stake * RowOf(*this, startCoeff).UndoCoeff);
}

int GameEconomyData::GetJokerCost(int startCoeff, int level) const {
    return static_cast<int>(RowOf(*this, startCoeff).JokerCoeff * Stake(*this, startCoeff, level, kJokerFactors));
}

int GameEconomyData::GetStartJokerCost(int startCoeff, int level) const {
    // Uses other factors than GetJokerCost: at bet 1 the base cost is doubled here and tripled
    // there.
    return static_cast<int>(RowOf(*this, startCoeff).StartJokerCoeff * Stake(*this, startCoeff, level, kMagnetFactors));
}

int GameEconomyData::GetStartRocketCost(int startCoeff, int level) const {
    // The product is cut, not rounded: a base cost of 150 at bet 1 with a coefficient of 0.5 gives
    // 187.5, so the price is 187.
    return static_cast<int>(RowOf(*this, startCoeff).StartRocketCoeff *
                            Stake(*this, startCoeff, level, kRocketFactors));
}

int GameEconomyData::GetStartShieldCost(int startCoeff, int level) const {
    return static_cast<int>(RowOf(*this, startCoeff).StartShieldCoeff *
                            Stake(*this, startCoeff, level, kShieldFactors));
}

std::vector<int> GameEconomyData::GetAvailableStartCoeffs(int level) const {
    std::vector<int> bets;
    for (const GameEconomyInfo& row : GameEconomyInfos) {
        // The level itself is included: a row with AvailableAfterLevel 10 is open at level 10.
        if (level >= row.AvailableAfterLevel) bets.push_back(row.StartCoeff);
    }
    return bets;
}

int GameEconomyData::GetCountGeneratedCoins(int location) const {
    // Locations below 1 count as the first. With 100 coins and an increase of 20, location 3 gives
    // 140.
    return CountGeneratedCoins + (std::max(location, 1) - 1) * IncreaseGeneratedCoins;
}

// Fills the table up to three rows and leaves existing ones as they are. New rows are numbered by
// position, so a table holding only bet 1 gains bets 2 and 3, with their other fields at the
// defaults.
void GameEconomyData::Init() {
    while (std::ssize(GameEconomyInfos) < kBets) {
        GameEconomyInfos.push_back({.StartCoeff = static_cast<int>(GameEconomyInfos.size()) + 1});
    }
}

void GameEconomyData::RemoveIncreaseCost(std::size_t index) {
    // An index past the end is ignored, since erasing there would be undefined behaviour.
    if (index >= GameEconomyIncreaseCostInfos.size()) return;
    GameEconomyIncreaseCostInfos.erase(GameEconomyIncreaseCostInfos.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace lake
