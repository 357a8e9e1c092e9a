/*
 * Lets a list page respond only near the centre, checking its position on every frame in view.
 */
#include "meta/carousel/ListScreen.h"

#include <cmath>

#include "meta/carousel/DragPasser.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/ScrollView.h"

namespace lake {
namespace {

constexpr float kCentreTolerance = 20;

}  // namespace

void ListScreen::Bind(Bindings& bindings) {
    BaseScreen::Bind(bindings);
    bindings.Link("list", m_scrollRect);
    bindings.Link("list", m_dragPasser);
}

void ListScreen::OnFrame() {
    if (!IsScreenActive()) return;
    // The centre is x = 0: a page at 19 to either side responds, one at 20 doesn't.
    const bool isCentred = std::abs(GetNode().Position().x) < kCentreTolerance;
    SetInteractive(isCentred);
    m_dragPasser->IsEnable = isCentred;
}

}  // namespace lake
