#pragma once

#include "platform/base/Callback.h"
#include "platform/ui/PointerHandler.h"

namespace lake {

class ScrollView;

/// Shares a finger between a page's list and the carousel: a drag that starts upright scrolls the list, and one that
/// starts sideways moves the strip. It stands on the list's node, beside the scroll view, and needs no wiring.
class DragPasser final : public PointerHandler {
public:
    /// When false every drag goes to the carousel.
    bool IsEnable = true;

    [[nodiscard]] bool TakesDrags() const override { return true; }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    Ref<ScrollView> m_scrollRect;
    /// The list takes the present drag.
    bool m_needScroll = true;
};

}  // namespace lake
