#pragma once

#include <array>
#include <string_view>

namespace lake {

/// The kinds of card.
enum class CardTypes {
    Simple,
    Up,
    Down,
    Adding,
    Lock,
    Key,
    Rope,
    Red,
    Black,
    Double,
    OpenClose,
    Victim,
    Combination,
    Bomb,
};

/// In the order of the values.
inline constexpr std::array<std::string_view, 14> kCardTypeNames{
    "Simple", "Up",    "Down",   "Adding",    "Lock",   "Key",         "Rope",
    "Red",    "Black", "Double", "OpenClose", "Victim", "Combination", "Bomb"};

}  // namespace lake
