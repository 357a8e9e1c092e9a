/*
 * Moves a HUD piece along its one axis, at once or as a tween that `_slide` keeps so that the next
 * move can cancel it.
 */
#include "meta/hub/SlidingNode.h"

#include "core/Game.h"
#include "platform/scene/Node.h"

namespace lake {

void SlidingNode::PlaceAt(float place) {
    // A slide still running would otherwise pull the piece away from the place set here.
    _slide.Cancel();
    if (_axis == Axis::X) {
        Target->SetLocalX(place);
    } else {
        Target->SetLocalY(place);
    }
}

Tween SlidingNode::SlideTo(float place, Ease ease, float delay) {
    _slide.Cancel();
    const float time = Settings().HideShowMenuHudTime;
    _slide = _axis == Axis::X ? TweenMoveLocalX(*Target, place, time) : TweenMoveLocalY(*Target, place, time);
    return _slide.WithEase(ease).After(delay);
}

void SlidingNode::MoveOut(float place, Ease ease, float delay, bool smoothly) {
    if (!smoothly) {
        PlaceAt(place);
        return;
    }
    SlideTo(place, ease, delay).OnComplete(*Target, [node = Target] { node->SetActive(false); });
}

}  // namespace lake
