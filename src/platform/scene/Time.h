#pragma once

#include <cstdint>

/// The frame's clock, in seconds.
namespace lake::Time {

inline constexpr float kFixedStep = 0.02f;
/// The most that one frame counts for the clocks of time played; a stall or a sleep beyond it reaches
/// `Engine::TimeSkipped`.
inline constexpr float kLongestCountedFrame = 1;

/// The length of this frame, times the time scale.
float Delta();
float UnscaledDelta();
/// How long the frame really took, up to `kLongestCountedFrame`, not scaled: what the clocks of time played count.
/// It may be longer than `UnscaledDelta`, since after a stall the game moves on by less than the stall.
float CountedDelta();
/// Scaled time since the engine started.
double Now();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

}  // namespace lake::Time
