#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Object.h"
#include "platform/render/Sorting.h"

namespace lake {

class Canvas;
class Node;

/// An object that a tutorial draws above the dimming. Only its sorting changes: it keeps its place in the tree, on
/// which layouts, slides and the rule of which card covers which all depend, and it dies with what it belongs to.
class LiftedObject {
public:
    /// A piece of the board keeps its order among the others; a button comes to `buttonOrder`.
    LiftedObject(Node& node, int buttonOrder);

    /// Null once it is destroyed.
    [[nodiscard]] Node* GetNode() const { return _node.Get(); }
    /// What it covers of the world; empty once it is destroyed.
    [[nodiscard]] Rect Bounds() const;
    /// To be called every frame, since the board sorts its pieces anew whenever one of them leaves.
    void KeepLifted() const;
    void PutBack() const;

private:
    /// How one of the object's canvases was sorted before the lift, so that it can go back so.
    struct FormerSorting {
        Ref<Canvas> canvas;
        Sorting sorting;
        bool overrides = false;
    };

    void SetPieceLayer(SortingLayer layer) const;

    Ref<Node> _node;
    /// Empty for a piece of the board.
    std::vector<FormerSorting> _buttonCanvases;
};

}  // namespace lake
