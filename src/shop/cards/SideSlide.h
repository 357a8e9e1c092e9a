#pragma once

namespace lake {

class Node;

/// The sideways slide by which the store turns its pages. Both give the time at which the slide ends, which is 0
/// for a jump.
namespace SideSlide {

enum class Direction { Left, Right };

/// Its local x just beyond that edge of the screen.
[[nodiscard]] float GetHidedPositionByDirection(const Node& node, Direction direction);
/// To beyond that edge of the screen.
float Hide(Node& node, Direction direction, bool smoothly, float delay = 0);
/// Back to its parent's pivot.
float Show(Node& node, bool smoothly, float delay = 0);

}  // namespace SideSlide
}  // namespace lake
