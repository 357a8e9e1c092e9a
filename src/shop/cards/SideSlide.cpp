/*
 * Moves a node's local x between 0 and a spot beyond the screen's edge, by a tween or a jump.
 * Either way the node's running tweens are cancelled first, so an older slide can't pull against
 * the new one.
 */
#include "shop/cards/SideSlide.h"

#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/tween/Tween.h"

namespace lake::SideSlide {
namespace {

constexpr float kSlideTime = 0.3f;

float Slide(Node& node, float x, Ease ease, bool smoothly, float delay) {
    CancelTweens(node);
    // A jump ignores the delay.
    if (!smoothly) {
        node.SetLocalX(x);
        return 0;
    }
    TweenMoveLocalX(node, x, kSlideTime).WithEase(ease).After(delay);
    return delay + kSlideTime;
}

}  // namespace

float GetHidedPositionByDirection(const Node& node, Direction direction) {
    // Measured from the middle of the screen. A screen 1000 wide and a node of 300 give 800; the
    // whole node width clears the edge wherever the pivot lies within it.
    const float distance = Screen::Size().x / 2 + node.Size().x;
    return direction == Direction::Left ? -distance : distance;
}

float Hide(Node& node, Direction direction, bool smoothly, float delay) {
    return Slide(node, GetHidedPositionByDirection(node, direction), Ease::InBack, smoothly, delay);
}

float Show(Node& node, bool smoothly, float delay) {
    return Slide(node, 0, Ease::OutBack, smoothly, delay);
}

}  // namespace lake::SideSlide
