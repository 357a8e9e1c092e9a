#pragma once

#include "platform/tween/Tween.h"

namespace lake {

/// A piece of the HUD that moves in and out along one axis of its parent. Each move ends the one before it, so a
/// piece that is called back on its way out never vanishes.
class SlidingNode {
public:
    enum class Axis { X, Y };

    explicit SlidingNode(Axis axis) : _axis(axis) {}

    Ref<Node> Target;

    Node& operator*() const { return *Target; }
    Node* operator->() const { return &*Target; }

    void PlaceAt(float place);
    Tween SlideTo(float place, Ease ease, float delay);
    /// Slid, it is deactivated when it is out; placed at once, it stays active.
    void MoveOut(float place, Ease ease, float delay, bool smoothly);

private:
    Axis _axis;
    Tween _slide;
};

}  // namespace lake
