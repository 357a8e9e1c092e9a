#pragma once

#include "platform/ui/PointerHandler.h"

namespace lake {

/// Scrolls a taller content node up and down inside its own rectangle, with inertia and springy ends.
/// A `Mask` on the same node cuts off what lies outside.
class ScrollView final : public PointerHandler {
public:
    /// Cleared by a handler that takes the drags itself and passes on those that it doesn't want.
    bool DragsItself = true;

    [[nodiscard]] Node& Content() const { return *_content; }
    /// 0 at the bottom of the content, 1 at its top.
    [[nodiscard]] float VerticalPosition() const;
    /// Clamped; lays the content out first, and stops any coasting.
    void SetVerticalPosition(float position);
    void StopMovement() { _velocity = 0; }

    [[nodiscard]] bool TakesDrags() const override { return DragsItself; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

private:
    void Bind(Bindings& bindings) override;
    void OnLateFrame() override;
    void OnDisable() override;

    /// How far the content's top lies above the view's.
    [[nodiscard]] float Offset() const;
    [[nodiscard]] float MaxOffset() const;
    void SetOffset(float offset);
    void Coast(float seconds);

    Ref<Node> _content;
    float _velocity = 0;
    float _lastOffset = 0;
    float _dragStartOffset = 0;
    float _dragStartY = 0;
    bool _dragging = false;
};

}  // namespace lake
