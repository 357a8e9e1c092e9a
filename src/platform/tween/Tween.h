#pragma once

#include <array>
#include <functional>

#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/tween/Ease.h"

namespace lake {

class Graphic;
class Group;
class Node;
struct TweenState;

/// Start, two control points and end.
using BezierPath = std::array<Vec2, 4>;

/// A handle to a running tween or delayed call. It reads as false once that has ended or was cancelled, so a kept
/// handle needs no clearing, and every operation on such a handle does nothing.
///
///     TweenMove(card, target, 0.3f).WithEase(Ease::OutCubic).After(0.1f).OnComplete(*this, [this] { Landed(); });
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state);

    explicit operator bool() const { return static_cast<bool>(_state); }

    Tween WithEase(Ease ease) const;
    /// Waits first. The start value is read when the wait ends.
    Tween After(float delay) const;
    /// Also dropped with this node, and cancelled by `CancelTweens` on it.
    Tween BoundTo(const Node& node) const;
    /// When the wait ends.
    Tween OnStart(const Object& owner, std::function<void()> function) const;
    Tween OnComplete(const Object& owner, std::function<void()> function) const;
    Tween OnComplete(Callback<> callback) const;

    /// Stops where it stands and drops the completion.
    void Cancel() const;
    /// Stops where it stands and runs the completion now.
    void CancelAndComplete() const;

private:
    Ref<TweenState> _state;
};

// Tweens are linear unless eased, follow the time scale and land exactly on their target. Each is dropped with the
// object that it drives and goes on while that is only inactive.

/// Never inline: a delay of 0 fires at the next tween step.
Tween DelayedCall(const Object& owner, float delay, std::function<void()> function);
Tween TweenValue(const Object& owner, float from, float to, float time, std::function<void(float)> apply);

/// These move in the world...
Tween TweenMove(Node& node, Vec2 to, float time);
Tween TweenMoveY(Node& node, float to, float time);
Tween TweenAlongPath(Node& node, const BezierPath& path, float time);
/// ...and these in the parent's space.
Tween TweenMoveLocal(Node& node, Vec2 to, float time);
Tween TweenMoveLocalX(Node& node, float to, float time);
Tween TweenMoveLocalY(Node& node, float to, float time);

Tween TweenScale(Node& node, Vec2 to, float time);
Tween TweenScale(Node& node, float to, float time);
Tween TweenSize(Node& node, Vec2 to, float time);
/// To a world angle, the shorter way round.
Tween TweenAngle(Node& node, float to, float time);

Tween TweenAlpha(Group& group, float to, float time);
Tween TweenAlpha(Graphic& graphic, float to, float time);
Tween TweenColor(Graphic& graphic, Color to, float time);

/// Cancels what this object owns or is bound to. For a node that includes the alpha and colour tweens on it.
void CancelTweens(const Object& object);
void CancelAndCompleteTweens(const Object& object);
[[nodiscard]] bool IsTweening(const Object& object);

}  // namespace lake
