#pragma once

#include <string_view>

#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/tween/Ease.h"

namespace lake {

class Node;

inline constexpr float kFlightTime = 1;
/// A coin on its way to the counter.
inline constexpr std::string_view kFlyCoinTemplate = "Prefabs/Interface/fly_coin";

/// The way of a coin, a star or any other reward to its place.
struct Flight {
    /// In the world.
    Vec2 to{};
    /// Positive bows to the left.
    float curveAngle = 90;
    float delay = 0;
    Ease ease = Ease::InCubic;
    /// After the arrival it shrinks to nothing.
    float shrinkTime = 0.3f;
    Ease shrinkEase = Ease::Linear;
    /// Pulses when the reward has gone into it; may be empty.
    Ref<Node> target{};
    float pulseDelta = 0.1f;
    Callback<> onArrive{};
    /// After the shrink.
    Callback<> onComplete{};
};

/// Flies `item` along a curve from where it stands now, and destroys it when its particles have died away. The
/// flight ends with the item, so hang that under something that lasts.
void StartFlight(Node& item, const Flight& flight);
/// The same for a part of a dialog, which is lifted out of it and above every dialog. It eases in and out.
void StartFlightAboveDialogs(Node& item, const Flight& flight);

}  // namespace lake
