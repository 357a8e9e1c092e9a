#pragma once

#include <cstddef>
#include <span>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace lake {

/// In the world.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    /// The move since the last frame.
    Vec2 delta{};
};

/// Makes its node's rectangle take the pointer. A press goes to the handlers of the topmost such node; a drag or
/// the wheel goes to the nearest handler at or above that node that wants it.
class PointerHandler : public Component {
public:
    PointerHandler();
    ~PointerHandler() override;

    /// Only while the node is interactive.
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then, and whether or not the node is interactive; not after a drag took the press
    /// away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Pressed and released on this node, which was interactive at both.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The press ended without a release.
    virtual void OnPointerCancel() {}

    [[nodiscard]] virtual bool TakesDrags() const { return false; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// Answers whether it used the turn.
    virtual bool OnWheel(float /*notches*/) { return false; }

private:
    friend class PointerRouter;

    /// Every handler that exists, running or not, in any tree or none, in no particular order. The router looks
    /// among these few for the widget under the pointer rather than walking the whole tree. Each handler joins and
    /// leaves in its own constructor and destructor, so that no hook of a subclass can leave it out and nothing freed
    /// stays listed. The list changes only as handlers are made and freed, so a caller that does neither may go over
    /// it as it stands.
    [[nodiscard]] static std::span<PointerHandler* const> All();

    /// Its place in `All`.
    std::size_t _listed;
};

/// Stops taps from reaching the widgets that lie under its rectangle.
class TapBlocker final : public PointerHandler {};

}  // namespace lake
