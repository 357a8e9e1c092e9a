/*
 * Fills a pack's card by running the base `Init` first and then adding the header, the undos and
 * at most one badge.
 */
#include "shop/cards/StoreOfferPackItem.h"

#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"

namespace lake {

void StoreOfferPackItem::Bind(Bindings& bindings) {
    StoreOfferSpecialItem::Bind(bindings);
    bindings.Link("headerLabel", _headerLabel);
    bindings.Link("dummyIconUndo", _dummyIconUndo);
    bindings.Link("dummyInfoLabel", _dummyInfoLabel);
}

void StoreOfferPackItem::Init(const StoreOfferInfo& info) {
    StoreOfferSpecialItem::Init(info);
    _headerLabel->SetText(info.HeaderTxt());
    CreateBoosterIcon("Undo", info.UndoCount, *_dummyIconUndo);
    // An entry with both flags gets the BestPrice badge alone; one with neither leaves the anchor
    // as it was.
    if (info.BestPrice || info.PlayersChoice) {
        CreateIconByName(info.BestPrice ? "BestPrice" : "PlayersChoice", *_dummyInfoLabel);
    }
}

}  // namespace lake
