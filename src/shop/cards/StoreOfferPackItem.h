#pragma once

#include "shop/cards/StoreOfferSpecialItem.h"

namespace lake {

/// The card of a pack: what an offer's card shows, and a header, a badge and undos besides.
class StoreOfferPackItem final : public StoreOfferSpecialItem {
public:
    void Init(const StoreOfferInfo& info) override;

private:
    void Bind(Bindings& bindings) override;

    Ref<Text> _headerLabel;
    Ref<Node> _dummyIconUndo;
    Ref<Node> _dummyInfoLabel;
};

}  // namespace lake
