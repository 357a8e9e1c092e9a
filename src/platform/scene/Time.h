#pragma once

#include <cstdint>

/// The frame's clock, in seconds.
namespace lake::Time {

inline constexpr float kFixedStep = 0.02f;

/// The length of this frame, times the time scale.
float Delta();
float UnscaledDelta();
/// Scaled time since the engine started.
double Now();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

}  // namespace lake::Time
