#pragma once

#include <algorithm>

#include "platform/scene/Time.h"

namespace lake {

/// Lets time run that many times faster, up to what a frame can still simulate.
inline void SetTestSpeed(float speed) {
    constexpr float kMaxSpeed = 100;
    Time::SetScale(std::min(speed, kMaxSpeed));
}

}  // namespace lake
