#pragma once

#include <functional>

#include "platform/base/Math.h"
#include "platform/render/Sorting.h"

namespace lake {

class Node;

/// What the canvases, groups and masks on a node and above it add up to.
struct WidgetState {
    Sorting sorting;
    Rect clip;
    float alpha = 1;
    bool interactive = true;
    bool blocksTaps = true;
};

[[nodiscard]] WidgetState WidgetStateOf(const Node& node);

/// Visits `top` and the active nodes under it in tree order. The visitor answers whether to go on to the node's
/// children, and must not change the tree.
void WalkWidgets(Node& top, const std::function<bool(Node&, const WidgetState&)>& visit);

}  // namespace lake
