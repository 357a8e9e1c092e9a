/*
 * Folds the enabled canvases, groups and masks from the root down into one state per node.
 * `WidgetStateOf()` climbs to the root by recursion; `WalkWidgets()` makes that climb once for its
 * top node and then hands each state down to the children. Inactive children are skipped with all
 * that hangs under them, but the top node itself isn't checked.
 */
#include "platform/ui/layout/WidgetWalk.h"

#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/layout/Mask.h"

namespace lake {

namespace {

WidgetState StateAbove(const Node& node) {
    return node.Parent() ? WidgetStateOf(*node.Parent()) : WidgetState{.sorting = {}, .clip = Screen::Bounds()};
}

WidgetState Including(const Node& node, WidgetState state) {
    bool masks = false;
    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* group = ComponentAs<const Group>(component.get())) {
            // Alphas multiply, so 0.5 inside 0.5 gives 0.25. The two flags can only be switched
            // off on the way down; a group below can't switch them on again.
            state.alpha *= group->Alpha;
            state.interactive = state.interactive && group->Interactive;
            state.blocksTaps = state.blocksTaps && group->BlocksTaps;
        } else if (const auto* canvas = ComponentAs<const Canvas>(component.get()); canvas && canvas->OverrideSorting) {
            state.sorting = {canvas->Layer, canvas->Order};
            state.clip = Screen::Bounds();
        } else if (ComponentAs<const Mask>(component.get())) {
            masks = true;
        }
    }
    // Applied after the loop, so that a mask beside a canvas still cuts, whichever component comes
    // first.
    if (masks) state.clip = state.clip.Intersection(node.WorldBounds());
    return state;
}

void Walk(Node& node, const WidgetState& above, const std::function<bool(Node&, const WidgetState&)>& visit) {
    const WidgetState state = Including(node, above);
    if (!visit(node, state)) return;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive()) Walk(node.Child(i), state, visit);
    }
}

}  // namespace

WidgetState WidgetStateOf(const Node& node) {
    return Including(node, StateAbove(node));
}

void WalkWidgets(Node& top, const std::function<bool(Node&, const WidgetState&)>& visit) {
    Walk(top, StateAbove(top), visit);
}

}  // namespace lake
