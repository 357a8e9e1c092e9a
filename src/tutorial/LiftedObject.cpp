/*
 * Raises an object to the dialog layer and later puts it back, in one of two ways chosen by the
 * constructor. A button has its canvases raised and their former sorting recorded, while a piece
 * of the board only changes layer. Afterwards an empty `_buttonCanvases` is what marks a piece.
 */
#include "tutorial/LiftedObject.h"

#include "board/combo/ComboView.h"
#include "core/util/Utility.h"
#include "platform/effects/Line.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/WidgetWalk.h"

namespace lake {

LiftedObject::LiftedObject(Node& node, int buttonOrder) : _node(node) {
    if (!node.Get<Button>()) {
        KeepLifted();
        return;
    }
    // An added canvas starts without a sorting of its own, and `PutBack` returns it to that.
    if (!node.Get<Canvas>()) node.Add<Canvas>().OverrideSorting = false;
    for (Canvas* canvas : node.GetAllInChildren<Canvas>()) {
        _buttonCanvases.push_back({canvas, WidgetStateOf(canvas->GetNode()).sorting, canvas->OverrideSorting});
    }
    // Raised only after all are recorded, so no record holds a sorting that the lift itself gave.
    for (const FormerSorting& former : _buttonCanvases) former.canvas->SortAt(SortingLayer::DialogLayer, buttonOrder);
}

Rect LiftedObject::Bounds() const {
    return _node ? _node->WorldBounds() : Rect();
}

void LiftedObject::KeepLifted() const {
    SetPieceLayer(SortingLayer::DialogLayer);
}

void LiftedObject::PutBack() const {
    SetPieceLayer(SortingLayer::CardLayer);
    for (const auto& [canvas, sorting, overrides] : _buttonCanvases) {
        // The canvas may have been destroyed during the lift.
        if (!canvas) continue;
        canvas->SortAt(sorting.layer, sorting.order);
        canvas->OverrideSorting = overrides;
    }
}

void LiftedObject::SetPieceLayer(SortingLayer layer) const {
    // Buttons stop here, so calling `KeepLifted` every frame touches pieces only.
    if (!_node || !_buttonCanvases.empty()) return;
    if (auto* bar = _node->Get<ComboView>()) return bar->SetSortingLayerName(layer);
    Utility::SetObjectSortingLayer(*_node, layer);
    if (auto* rope = _node->Get<Line>(); rope && rope->OwnSorting) rope->OwnSorting->layer = layer;
}

}  // namespace lake
