#pragma once

#include "platform/base/Math.h"

/// The screen as the game sees it, whatever the size of the window. It doesn't change during a run.
namespace lake::Screen {

inline constexpr int kWidth = 1080;
inline constexpr int kMinHeight = 1920;
inline constexpr int kMaxHeight = 2400;

Vec2 Size();
/// The screen's rectangle in the world.
Rect Bounds();
/// The part of the screen that no notch hides, in the world.
Rect SafeArea();

}  // namespace lake::Screen
