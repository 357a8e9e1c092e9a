#include "platform/base/Random.h"

namespace lake {

// The standard fixes the engine's sequence but not its distributions', so the ranges are cut by hand.

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((span * NextSeed()) >> 32U));
}

float Random::Range(float min, float max) {
    constexpr float kSteps = 1U << 24U;
    return min + (max - min) * (static_cast<float>(NextSeed() >> 8U) / kSteps);
}

}  // namespace lake
