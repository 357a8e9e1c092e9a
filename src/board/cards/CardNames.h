#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A card is named by its value and suit, "queen_hearts" or "king-ace_clubs", or is "joker", "card_red" or "card_black".
namespace lake {

enum class CardColor { Red, Black };

inline constexpr std::string_view kJokerName = "joker";
/// In rising order; the ace leads round to the 2.
inline constexpr std::array<std::string_view, 13> kCardValues{"2", "3",  "4",    "5",     "6",    "7",  "8",
                                                              "9", "10", "jack", "queen", "king", "ace"};
inline constexpr std::array<std::string_view, 3> kDoubleCardValues{"jack-queen", "king-ace", "queen-king"};
inline constexpr std::array<std::string_view, 4> kCardSuits{"clubs", "diamonds", "hearts", "spades"};

/// The pieces between separators, the empty ones too.
std::vector<std::string> SplitName(std::string_view name, char separator = '_');
/// Each gives the whole name unless that has exactly two parts.
std::string ValueOfName(std::string_view name);
std::string SuitOfName(std::string_view name);
/// Red for whatever isn't black, the joker too.
CardColor ColorOfName(std::string_view name);

/// Whether two values are neighbours, or a suit or a colour word belongs to a colour word. A joker matches anything.
bool MatchCardsName(std::string_view cardName1, std::string_view cardName2);
/// The play rule on two whole names: by colour when either is a colour card, otherwise by value.
bool PlaysOn(std::string_view boardCardName, std::string_view openCardName);

}  // namespace lake
