/*
 * Keeps the badge in step with the number of affordable tasks, and pops it in only when it
 * appears.
 */
#include "meta/building/ButtonBuildVisual.h"

#include "core/Game.h"
#include "core/util/Utility.h"
#include "meta/building/BuildObjectManager.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"

namespace lake {

void ButtonBuildVisual::Bind(Bindings& bindings) {
    bindings.Link("marker", _marker);
    bindings.Link("buildCountLabel", _buildCountLabel);
}

void ButtonBuildVisual::SetMarkerVisible() {
    constexpr float kGrowTime = 0.2f;
    const Ref<BuildObjectManager> location = Main().BuildObjectsManager;
    const int count = location ? location->CountAffordableQuests() : 0;
    // For counts of 0, 2, 1 the badge pops in at 2 and merely changes its number at 1. Falling to
    // 0 arms it again.
    const bool wasShown = std::exchange(_wasShown, count > 0);
    _marker->SetActive(count > 0);
    if (count == 0) return;

    _buildCountLabel->SetText(std::to_string(count));
    if (wasShown) return;
    Utility::PopIn(*_marker, kGrowTime);
}

}  // namespace lake
