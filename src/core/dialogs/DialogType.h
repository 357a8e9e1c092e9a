/*
 * Gives each kind of dialog a fixed number and a name. The numbers index the name table through
 * NameOf, so a new value needs its name at the same position there.
 */
#pragma once

#include <array>
#include <string_view>

namespace lake {

// The numbers skip 8, 9 and 28, where the table holds empty names; that keeps TipsRush at index 10
// and MoreGames at 29.
enum class DialogType {
    None = 0,
    Cheater = 1,
    LevelStart = 2,
    Win = 3,
    Lose = 4,
    Building = 5,
    LocationComplete = 6,
    Tutorial = 7,
    TipsRush = 10,
    TipsRushLockChain = 11,
    GeneratorCoins = 12,
    Store = 13,
    NotEnoughStars = 14,
    BoostersAbout = 15,
    Info = 16,
    TipsRushAbout = 17,
    Tournament = 18,
    TournamentAbout = 19,
    Offer = 20,
    ComingSoon = 21,
    Rate = 22,
    Reward = 23,
    ShowInterstitialCompleted = 24,
    ChangeName = 25,
    BattlePassAbout = 26,
    BattlePass = 27,
    MoreGames = 29,
};

// clang-format off
/// By value, with "" for the gaps.
inline constexpr std::array<std::string_view, 30> kDialogTypeNames{
    "None", "Cheater", "LevelStart", "Win", "Lose", "Building", "LocationComplete", "Tutorial", "", "",
    "TipsRush", "TipsRushLockChain", "GeneratorCoins", "Store", "NotEnoughStars", "BoostersAbout", "Info",
    "TipsRushAbout", "Tournament", "TournamentAbout", "Offer", "ComingSoon", "Rate", "Reward",
    "ShowInterstitialCompleted", "ChangeName", "BattlePassAbout", "BattlePass", "", "MoreGames"};
// clang-format on

/// Also the name of the dialog's template.
constexpr std::string_view NameOf(DialogType type) {
    // The range is checked: a value past 29 throws std::out_of_range instead of reading beyond the
    // table.
    return kDialogTypeNames.at(static_cast<std::size_t>(type));
}

}  // namespace lake
