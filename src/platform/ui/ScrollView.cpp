/*
 * Scrolls a content node vertically by drag, wheel or a set position. The offset isn't stored but
 * read from where the content stands, and `SetOffset` moves the content by the difference. While a
 * finger drags, `OnLateFrame` measures the list's speed; after that `Coast` uses it up and springs
 * the list back from beyond its ends.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"
#include "platform/ui/layout/Layout.h"

namespace lake {

namespace {

/// The share of its speed that a flung list keeps after a second.
constexpr float kInertia = 0.135f;
/// How quickly, per second, a list that was pulled past its end springs back.
constexpr float kSpringRate = 14;
/// How far the list follows a finger past its end.
constexpr float kOverpull = 0.35f;
constexpr float kRestSpeed = 5;
constexpr float kWheelStep = 140;
/// How quickly, per second, the speed of a dragged list follows the finger's.
constexpr float kDragSpeedRate = 20;

}  // namespace

float ScrollView::VerticalPosition() const {
    // 1 is the top and 0 the end; content that fits counts as being at the top.
    return MaxOffset() > 0 ? 1 - Offset() / MaxOffset() : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    if (!_content) return;
    // Comes before `MaxOffset` is read, as that depends on the content's size.
    Layout::Rebuild(*_content);
    StopMovement();
    SetOffset((1 - std::clamp(position, 0.f, 1.f)) * MaxOffset());
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    _dragging = true;
    _velocity = 0;
    _lastOffset = _dragStartOffset = Offset();
    // Where the finger was before this frame's move, so the `OnDrag` that follows with the same
    // event counts that move.
    _dragStartY = event.position.y - event.delta.y;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float scale = GetNode().WorldScale().y;
    if (!_dragging || scale == 0) return;
    const float wanted = _dragStartOffset + (event.position.y - _dragStartY) / scale;
    // Within the range this is the wanted offset itself. With a maximum of 500, a wanted 600 gives
    // 535.
    SetOffset(Lerp(std::clamp(wanted, 0.f, MaxOffset()), wanted, kOverpull));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    _dragging = false;
}

bool ScrollView::OnWheel(float notches) {
    StopMovement();
    SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.f, MaxOffset()));
    return true;
}

void ScrollView::Bind(Bindings& bindings) {
    bindings.Link("content", _content);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    if (_dragging) {
        // Runs even when the finger rests and `OnDrag` isn't called, so the speed dies down before
        // a late release. A frame of 1/60 second goes a third of the way to the new speed.
        _velocity = Lerp(_velocity, (Offset() - _lastOffset) / seconds, std::min(seconds * kDragSpeedRate, 1.f));
        _lastOffset = Offset();
    } else {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

float ScrollView::Offset() const {
    if (!_content) return 0;
    return _content->LocalPosition().y + _content->LocalRect().max.y - _content->Parent()->LocalRect().max.y;
}

float ScrollView::MaxOffset() const {
    return _content ? std::max(_content->Size().y - GetNode().Size().y, 0.f) : 0;
}

void ScrollView::SetOffset(float offset) {
    const float shift = offset - Offset();
    if (!_content || shift == 0) return;
    _content->SetLocalY(_content->LocalPosition().y + shift);
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset() + _velocity * seconds;
    const float inRange = std::clamp(offset, 0.f, MaxOffset());
    // An exponential of the time makes two short frames shrink the overshoot as much as one long
    // frame.
    const float spring = std::exp(-kSpringRate * seconds);
    const float beyond = (offset - inRange) * spring;

    _velocity *= offset == inRange ? std::pow(kInertia, seconds) : spring * spring;
    if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
    // Less than half a unit beyond the end snaps to it, since the decay alone would only creep
    // closer.
    SetOffset(std::abs(beyond) < 0.5f ? inRange : inRange + beyond);
}

}  // namespace lake
