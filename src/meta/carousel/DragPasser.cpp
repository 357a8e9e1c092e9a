#include "meta/carousel/DragPasser.h"

#include <cmath>

#include "core/Game.h"
#include "meta/carousel/ScrollScreen.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/ScrollView.h"

namespace lake {

void DragPasser::Bind(Bindings& bindings) {
    bindings.Own(m_scrollRect);
}

void DragPasser::OnCreate() {
    if (m_scrollRect) m_scrollRect->DragsItself = false;
}

void DragPasser::OnDragBegin(const PointerEvent& event) {
    // A drag begins only when the finger has gone some way, so its direction is known already.
    const Vec2 way = event.position - event.pressPosition;
    m_needScroll = IsEnable && std::abs(way.x) <= std::abs(way.y);
    Carousel()->SetEnable(!m_needScroll);
    if (m_needScroll) m_scrollRect->OnDragBegin(event);
}

void DragPasser::OnDrag(const PointerEvent& event) {
    if (m_needScroll) m_scrollRect->OnDrag(event);
}

void DragPasser::OnDragEnd(const PointerEvent& event) {
    Carousel()->SetEnable(true);
    if (m_needScroll) m_scrollRect->OnDragEnd(event);
}

}  // namespace lake
