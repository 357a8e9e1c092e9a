#pragma once

#include "platform/render/Sorting.h"
#include "platform/scene/Component.h"

namespace lake {

/// Gives everything under it a layer and an order, wherever it hangs, and frees it from the masks above.
class Canvas final : public Component {
public:
    /// When false the canvas changes nothing.
    bool OverrideSorting = true;
    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;

    /// Also switches `OverrideSorting` on.
    void SortAt(SortingLayer layer, int order);

private:
    void Bind(Bindings& bindings) override;
};

}  // namespace lake
