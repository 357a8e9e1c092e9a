/*
 * Binds the sorting fields, and lets code set layer and order in one call that can't leave them
 * without effect.
 */
#include "platform/ui/layout/Canvas.h"

#include "platform/scene/Bindings.h"

namespace lake {

void Canvas::SortAt(SortingLayer layer, int order) {
    OverrideSorting = true;
    Layer = layer;
    Order = order;
}

void Canvas::Bind(Bindings& bindings) {
    bindings.Value("overrideSorting", OverrideSorting);
    bindings.Value("layer", Layer);
    bindings.Value("order", Order);
}

}  // namespace lake
