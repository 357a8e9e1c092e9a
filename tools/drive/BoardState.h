#pragma once

#include "platform/base/Json.h"
#include "platform/base/Math.h"

namespace lake {

class Card;

// Points are in the world.

/// Where a tap reaches the card while it is free.
Vec2 TapPointOf(const Card& card);
/// Where a press draws.
Vec2 DrawPoint();

/// The level as the `state` command tells it; null outside a level.
Json BoardState();

}  // namespace lake
