/*
 * Starts tweens on nodes, graphics and plain values, and lets callers adjust or stop them through
 * handles. The `Tween...` functions come down to `Drive`, which hands `TweenRunner` a function
 * that reads the start value and returns the one that applies each step. A handle's methods write
 * to the state that its copies share, so the calls can be chained and the last setting of a kind
 * wins.
 */
#include "platform/tween/Tween.h"

#include "platform/scene/Node.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

/// `get` and `set` may hold on to the owner, since the tween is dropped with it.
template <class T, class Get, class Set>
Tween Drive(const Object& owner, T to, float time, Get get, Set set) {
    // `get` is called inside the outer function, not here, so a tween that waits starts from the
    // value it finds then. At 1 the target itself is set, since `Lerp` could miss it by a
    // rounding.
    return TweenRunner::Get().Start(owner, time, [=]() -> TweenState::Apply {
        return [from = get(), to, set](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}

Tween DriveNode(Node& node, Vec2 to, float time, Vec2 (Node::*get)() const, void (Node::*set)(Vec2)) {
    return Drive(
        node, to, time, [&node, get] { return (node.*get)(); }, [&node, set](Vec2 value) { (node.*set)(value); });
}

// `axis` picks the start value out of the vector, 0 for x and 1 for y, and has to match the
// coordinate that `set` writes.
Tween DriveAxis(Node& node, float to, float time, int axis, Vec2 (Node::*get)() const, void (Node::*set)(float)) {
    return Drive(
        node, to, time, [&node, get, axis] { return (node.*get)()[axis]; },
        [&node, set](float value) { (node.*set)(value); });
}

// `alpha` is captured by reference, so it must live as long as `owner`; both callers pass a member
// of the owner itself.
Tween DriveAlpha(const Component& owner, float& alpha, float to, float time) {
    const Tween tween = Drive(
        owner, to, time, [&alpha] { return alpha; }, [&alpha](float value) { alpha = value; });
    // The owner is a component, so without this, cancelling the tweens of its node would not reach
    // this one.
    return tween.BoundTo(owner.GetNode());
}

}  // namespace

Tween::Tween(TweenState& state) : _state(state) {}

Tween Tween::WithEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::After(float delay) const {
    // A second call replaces the delay rather than adding to it, and a negative one counts as 0.
    if (_state) _state->delay = std::max(delay, 0.f);
    return *this;
}

Tween Tween::BoundTo(const Node& node) const {
    // There is one anchor: calling this on an alpha or colour tween replaces the node that it was
    // bound to at its start.
    if (_state) _state->anchor = node;
    return *this;
}

Tween Tween::OnStart(const Object& owner, std::function<void()> function) const {
    if (_state) _state->onStart = {owner, std::move(function)};
    return *this;
}

Tween Tween::OnComplete(const Object& owner, std::function<void()> function) const {
    return OnComplete({owner, std::move(function)});
}

Tween Tween::OnComplete(Callback<> callback) const {
    // There is one completion, so a later call replaces the earlier one.
    if (_state) _state->onComplete = std::move(callback);
    return *this;
}

void Tween::Cancel() const {
    if (_state) _state->Cancel();
}

void Tween::CancelAndComplete() const {
    if (_state) _state->Complete();
}

Tween DelayedCall(const Object& owner, float delay, std::function<void()> function) {
    // Nothing is applied along the way; the delay is the tween's length and the function its
    // completion. Setting another `OnComplete` on the handle would therefore replace the delayed
    // function.
    return TweenRunner::Get().Start(owner, delay, {}).OnComplete(owner, std::move(function));
}

Tween TweenValue(const Object& owner, float from, float to, float time, std::function<void(float)> apply) {
    // The start is fixed by the caller, so a delay does not change it.
    return Drive(
        owner, to, time, [from] { return from; }, std::move(apply));
}

Tween TweenMove(Node& node, Vec2 to, float time) {
    return DriveNode(node, to, time, &Node::Position, &Node::SetPosition);
}

Tween TweenMoveY(Node& node, float to, float time) {
    return DriveAxis(node, to, time, 1, &Node::Position, &Node::SetGlobalY);
}

Tween TweenAlongPath(Node& node, const BezierPath& path, float time) {
    // The path is copied, so the caller's array may go. The node is put on `path[0]` wherever it
    // stood before. Halfway, the four points weigh 1/8, 3/8, 3/8 and 1/8.
    return TweenValue(node, 0, 1, time, [&node, path](float t) {
        const float u = 1 - t;
        node.SetPosition(u * u * u * path[0] + 3 * u * u * t * path[1] + 3 * u * t * t * path[2] + t * t * t * path[3]);
    });
}

Tween TweenMoveLocal(Node& node, Vec2 to, float time) {
    return DriveNode(node, to, time, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween TweenMoveLocalX(Node& node, float to, float time) {
    return DriveAxis(node, to, time, 0, &Node::LocalPosition, &Node::SetLocalX);
}

Tween TweenMoveLocalY(Node& node, float to, float time) {
    return DriveAxis(node, to, time, 1, &Node::LocalPosition, &Node::SetLocalY);
}

Tween TweenScale(Node& node, Vec2 to, float time) {
    return DriveNode(node, to, time, &Node::Scale, &Node::SetScale);
}

Tween TweenScale(Node& node, float to, float time) {
    return TweenScale(node, Vec2(to), time);
}

Tween TweenSize(Node& node, Vec2 to, float time) {
    return DriveNode(node, to, time, &Node::Size, &Node::SetSize);
}

Tween TweenAngle(Node& node, float to, float time) {
    // The start is shifted by whole turns, not the target, so the tween still ends on `to` itself.
    // From 350 to 10, with `WrapAngle` folding 520 to 160, it starts at -10 and turns 20 degrees.
    return Drive(
        node, to, time, [&node, to] { return to + WrapAngle(node.Angle() - to + 180) - 180; },
        [&node](float angle) { node.SetAngle(angle); });
}

Tween TweenAlpha(Group& group, float to, float time) {
    return DriveAlpha(group, group.Alpha, to, time);
}

Tween TweenAlpha(Graphic& graphic, float to, float time) {
    return DriveAlpha(graphic, graphic.Tint.a, to, time);
}

Tween TweenColor(Graphic& graphic, Color to, float time) {
    // Writes the whole tint, alpha included, so it competes with a `TweenAlpha` running on the
    // same graphic.
    const Tween tween = Drive(
        graphic, to, time, [&graphic] { return graphic.Tint; }, [&graphic](Color color) { graphic.Tint = color; });
    return tween.BoundTo(graphic.GetNode());
}

void CancelTweens(const Object& object) {
    for (const Tween& tween : TweenRunner::Get().TweensOf(object)) tween.Cancel();
}

void CancelAndCompleteTweens(const Object& object) {
    // A completion that runs here may end other tweens of the object; their handles then do
    // nothing.
    for (const Tween& tween : TweenRunner::Get().TweensOf(object)) tween.CancelAndComplete();
}

bool IsTweening(const Object& object) {
    return !TweenRunner::Get().TweensOf(object).empty();
}

}  // namespace lake
