/*
 * Works out where a node lies in the world, and does so lazily: setters store a value and mark the
 * pose stale, and the next ToWorld computes it, along with any stale ancestors. Position and size
 * depend on the parent's size and pivot, so a change in one node makes the poses of everything
 * beneath it stale.
 */
#include "platform/scene/Node.h"

namespace lake {

// --- Pose ---

void Node::SetPosition(Vec2 position) {
    // A flat parent transform has no inverse, so under one the call leaves the node where it is.
    if (!_parent) {
        SetLocalPosition(position);
    } else if (!_parent->ToWorld().IsFlat()) {
        SetLocalPosition(_parent->ToWorld().Inverse().Apply(position));
    }
}

void Node::SetScale(Vec2 scale) {
    _scale = scale;
    InvalidatePose();
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetLocalAngle(float degrees) {
    _angle = WrapAngle(degrees);
    InvalidatePose();
}

float Node::Angle() const {
    return _parent ? WrapAngle(_parent->Angle() + _angle) : _angle;
}

void Node::SetAngle(float degrees) {
    SetLocalAngle(_parent ? degrees - _parent->Angle() : degrees);
}

const Transform& Node::WorkOutPose() const {
    const Transform local = Transform::From(LocalPosition(), _angle, _scale);
    _toWorld = _parent ? _parent->ToWorld() * local : local;
    _poseIsStale = false;
    ++_poseStamp;
    return _toWorld;
}

void Node::InvalidatePose() {
    // Working out a pose refreshes all those above it, so everything under a stale node is stale already.
    if (_poseIsStale) return;
    _poseIsStale = true;
    for (const auto& child : _children) child->InvalidatePose();
}

// --- Rectangle ---

void Node::SetAnchors(Rect anchors) {
    _anchors = anchors;
    InvalidatePose();
}

void Node::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    InvalidatePose();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (position == _anchoredPosition) return;
    _anchoredPosition = position;
    InvalidatePose();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == _sizeDelta) return;
    _sizeDelta = sizeDelta;
    InvalidatePose();
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.f - _pivot)};
}

bool Node::Contains(Vec2 worldPoint) const {
    // The pointer asks this of every widget on its way; a flat pose has no inverse to map the point with.
    const Transform& toWorld = ToWorld();
    return !toWorld.IsFlat() && LocalRect().Contains(toWorld.Inverse().Apply(worldPoint));
}

Vec2 Node::AnchorPoint() const {
    if (!_parent) return Vec2(0);
    // Measured from the parent's pivot: anchors at (0.5, 1) under a parent of size 200 by 100 with
    // pivot (0.5, 0.5) give the share (0, 0.5), a point 50 above that pivot.
    const Vec2 share = _anchors.min + _anchors.Size() * _pivot - _parent->_pivot;
    return share == Vec2(0) ? share : share * _parent->Size();
}

Vec2 Node::AnchorSpan() const {
    // Anchors that meet span nothing, which spares the climb through the parents' sizes.
    return !_parent || _anchors.min == _anchors.max ? Vec2(0) : _anchors.Size() * _parent->Size();
}

}  // namespace lake
