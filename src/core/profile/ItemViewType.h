#pragma once

#include <array>
#include <string_view>

namespace lake {

/// The kinds of booster.
enum class ItemViewType { Joker, Undo, StartShield, StartRocket, StartMagnet };

/// In the order of the values, as flags, analytics and templates spell them.
inline constexpr std::array<std::string_view, 5> kItemViewTypeNames{"Joker", "Undo", "StartShield", "StartRocket",
                                                                    "StartMagnet"};
/// The boosters that are chosen before a level.
inline constexpr std::array kStartBoosters{ItemViewType::StartMagnet, ItemViewType::StartRocket,
                                           ItemViewType::StartShield};

constexpr bool IsBooster(ItemViewType type) {
    return type >= ItemViewType::Joker && type <= ItemViewType::StartMagnet;
}

constexpr bool IsStartBooster(ItemViewType type) {
    return type >= ItemViewType::StartShield && type <= ItemViewType::StartMagnet;
}

constexpr std::string_view NameOf(ItemViewType type) {
    return kItemViewTypeNames.at(static_cast<std::size_t>(type));
}

}  // namespace lake
