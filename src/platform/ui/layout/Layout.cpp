/*
 * Computes the sizes and places of nodes from their children or their text, in each late frame or
 * at once through `Rebuild()`. `LineLayout` serves rows and columns with the same code by indexing
 * vectors with its axis. A line reads its children's sizes as they are, so whatever sizes those
 * children has to run before it.
 */
#include "platform/ui/layout/Layout.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

/// The share of the free room that lies before the content.
float ShareBefore(LineLayout::Alignment alignment) {
    // Start, Center and End are 0, 1 and 2 and become 0, 0.5 and 1, so the order of the enum
    // matters.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void Layout::Rebuild(Node& node) {
    const std::vector<Layout*> layouts = node.GetAllInChildren<Layout>();
    // Backwards, so that inner layouts have set their sizes before the outer ones read them.
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
        if ((*layout)->IsEnabled()) (*layout)->Arrange();
    }
}

void Layout::OnLateFrame() {
    Arrange();
}

void LineLayout::Bind(Bindings& bindings) {
    bindings.Value("spacing", Spacing);
    bindings.Value("padding", Padding);
    bindings.Enum("along", Along, {"Start", "Center", "End"});
    bindings.Enum("across", Across, {"Start", "Center", "End"});
    bindings.Value("fitContent", FitContent);
}

void LineLayout::Arrange() {
    Node& node = GetNode();
    std::vector<Node*> items = node.Children();
    std::erase_if(items, [](const Node* item) { return !item->IsActive() || item->Get<IgnoreLayout>(); });

    // Cancels the spacing that the loop adds after the last item: items of 50 and 70 with a
    // spacing of 10 give -10 + 60 + 80 = 130.
    float length = items.empty() ? 0 : -Spacing;
    for (const Node* item : items) length += item->Size()[_axis] + Spacing;

    const Vec2 padding{Padding.left + Padding.right, Padding.top + Padding.bottom};
    if (FitContent) {
        Vec2 size = node.Size();
        size[_axis] = length + padding[_axis];
        node.SetSize(size);
    }

    // Places are measured right and down from the upper left corner of the padded rectangle.
    const int cross = 1 - _axis;
    // Read after the resize above. With `FitContent` the room along the axis equals the length, so
    // `Along` then shifts nothing.
    const Vec2 room = node.Size() - padding;
    const Vec2 corner{node.LocalRect().min.x + Padding.left, node.LocalRect().max.y - Padding.top};
    Vec2 place{};
    place[_axis] = (room[_axis] - length) * ShareBefore(Along);
    for (Node* item : items) {
        const Vec2 size = item->Size();
        const Vec2 pivot = item->Pivot();
        place[cross] = (room[cross] - size[cross]) * ShareBefore(Across);
        // Local y grows upward while `place` counts downward, hence the minus signs. An item of
        // 100 by 40 with its pivot in the middle, placed at (0, 0), lands at the corner plus (50,
        // -20).
        item->SetLocalPosition(corner + Vec2(place.x + size.x * pivot.x, -place.y - size.y * (1 - pivot.y)));
        place[_axis] += size[_axis] + Spacing;
    }
}

void FitText::Bind(Bindings& bindings) {
    bindings.Own(_text);
    bindings.Value("width", _width);
    bindings.Value("height", _height);
    bindings.Value("maxWidth", _maxWidth);
}

void FitText::Arrange() {
    if (!_text) return;
    Node& node = GetNode();
    // The width goes first, because the height is measured for text wrapped to it. A width of
    // 120.3 becomes 122, which leaves a little to spare unless `_maxWidth` cuts it.
    if (_width) node.SetSizeX(std::min(std::ceil(_text->PreferredSize().x) + 1, _maxWidth));
    if (_height) node.SetSizeY(std::ceil(_text->PreferredHeight(node.Size().x)) + 1);
}

}  // namespace lake
