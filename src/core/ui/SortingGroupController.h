#pragma once

#include <vector>

#include "platform/render/Sorting.h"
#include "platform/scene/Component.h"

namespace lake {

class Canvas;

/// Gives the layers of a figure orders that follow one another. `sortingGroupsComponents` lists their canvases
/// from back to front.
class SortingGroupController final : public Component {
public:
    /// The hindmost gets `orderInLayer` + 1.
    void SetSortingGroup(SortingLayer layer, int orderInLayer);
    /// Both are 0 without layers.
    [[nodiscard]] int GetMaxSortingOrder() const;
    [[nodiscard]] int GetMinSortingOrder() const;

private:
    void Bind(Bindings& bindings) override;

    std::vector<Ref<Canvas>> _sortingGroupsComponents;
};

}  // namespace lake
