#pragma once

#include <cstddef>
#include <vector>

namespace lake {

/// The price coefficients of one bet.
struct GameEconomyInfo {
    int StartCoeff = 0;
    int AvailableAfterLevel = 0;
    float FiveCardCoeff = 0;
    float JokerCoeff = 0;
    /// Of the start magnet.
    float StartJokerCoeff = 0;
    float StartRocketCoeff = 0;
    float StartShieldCoeff = 0;
    float UndoCoeff = 0;
};

/// What a level's base cost rises by from a level on.
struct GameEconomyIncreaseCostInfo {
    int FromTheLevel = 0;
    int DeltaCost = 0;
};

/// The coin economy of content/data/game_economy.json: every price by bet (`startCoeff`) and level.
/// A bet without a row asserts and costs 0.
struct GameEconomyData {
    static GameEconomyData Load();

    std::vector<GameEconomyInfo> GameEconomyInfos;
    std::vector<GameEconomyIncreaseCostInfo> GameEconomyIncreaseCostInfos;
    /// At bet 1, before the increases.
    float LaunchCost = 0;
    /// The generator's payout in the first location, and what each further one adds.
    int CountGeneratedCoins = 0;
    int IncreaseGeneratedCoins = 0;

    [[nodiscard]] int GetLaunchCost(int startCoeff, int level) const;
    /// Dearer with each time that five cards were bought in the running level.
    [[nodiscard]] int GetFiveCardCost(int startCoeff, int level, int buy5CardsUseCount) const;
    /// Dearer with each undo paid for in the running level.
    [[nodiscard]] int GetUndoCost(int startCoeff, int level, int undoUseCount) const;
    [[nodiscard]] int GetJokerCost(int startCoeff, int level) const;
    /// Of the start magnet.
    [[nodiscard]] int GetStartJokerCost(int startCoeff, int level) const;
    [[nodiscard]] int GetStartRocketCost(int startCoeff, int level) const;
    [[nodiscard]] int GetStartShieldCost(int startCoeff, int level) const;
    [[nodiscard]] std::vector<int> GetAvailableStartCoeffs(int level) const;
    [[nodiscard]] int GetCountGeneratedCoins(int location) const;

    // --- Authoring ---

    /// Gives each of the three bets a row.
    void Init();
    GameEconomyIncreaseCostInfo& CreateIncreaseCost() { return GameEconomyIncreaseCostInfos.emplace_back(); }
    void RemoveIncreaseCost(std::size_t index);
    void SetLauchCost(float value) { LaunchCost = value; }
};

}  // namespace lake
