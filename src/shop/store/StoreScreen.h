#pragma once

#include "meta/carousel/ListScreen.h"
#include "platform/base/Math.h"
#include "shop/cards/StoreOfferItem.h"

namespace lake {

/// The menu's store page: every pack and every heap of coins in one list.
class StoreScreen final : public ListScreen {
public:
    StoreScreen() : ListScreen(TypeScreen::STORE) {}

    void ApplaySafeArea() override;

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnScreenActivated() override;

    StoreCardTemplates _cardTemplates;
    /// The list's size beyond its anchors, as authored.
    Vec2 _initListSize{};
};

}  // namespace lake
