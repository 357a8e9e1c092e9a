/*
 * Gives a list of canvases consecutive orders in one sorting layer, so that the last and first
 * entries can answer for the highest and lowest.
 */
#include "core/ui/SortingGroupController.h"

#include "platform/scene/Bindings.h"
#include "platform/ui/layout/Canvas.h"

namespace lake {

void SortingGroupController::Bind(Bindings& bindings) {
    bindings.Link("sortingGroupsComponents", _sortingGroupsComponents);
}

void SortingGroupController::SetSortingGroup(SortingLayer layer, int orderInLayer) {
    // Raised before use: from 10, three canvases get 11, 12 and 13.
    for (const Ref<Canvas>& group : _sortingGroupsComponents) group->SortAt(layer, ++orderInLayer);
}

int SortingGroupController::GetMaxSortingOrder() const {
    return _sortingGroupsComponents.empty() ? 0 : _sortingGroupsComponents.back()->Order;
}

int SortingGroupController::GetMinSortingOrder() const {
    return _sortingGroupsComponents.empty() ? 0 : _sortingGroupsComponents.front()->Order;
}

}  // namespace lake
