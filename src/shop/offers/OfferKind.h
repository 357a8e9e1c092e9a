#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace lake {

/// What sets one timed offer apart from the others.
struct OfferKind {
    /// Also the name of its catalogue entry.
    std::string_view name;
    /// What the templates of its icon and its picture are called after.
    std::string_view look;
    /// Seconds of play without an offer before it may start.
    double waitingTime = 0;
    /// It may start again after it has ended.
    bool repeats = false;
    int saleTextId = 0;
};

inline constexpr double kSaleWaitingTime = 10800;

/// In the order in which they get their turn.
inline constexpr std::array<OfferKind, 4> kOfferKinds{{
    {.name = "BeginnerPackage", .look = "BeginnerPack", .saleTextId = 1211},
    {.name = "Sale1", .look = "Sale", .waitingTime = kSaleWaitingTime, .saleTextId = 1209},
    {.name = "Sale2", .look = "Sale", .waitingTime = kSaleWaitingTime, .saleTextId = 1211},
    {.name = "Sale3", .look = "Sale", .waitingTime = kSaleWaitingTime, .repeats = true, .saleTextId = 1212},
}};

/// Null for a name that is no offer's.
inline const OfferKind* FindOfferKind(std::string_view name) {
    const auto* found = std::ranges::find(kOfferKinds, name, &OfferKind::name);
    return found == kOfferKinds.end() ? nullptr : found;
}

}  // namespace lake
