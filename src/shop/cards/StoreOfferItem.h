#pragma once

#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"
#include "shop/StoreOfferInfo.h"
#include "shop/cards/SideSlide.h"

namespace lake {

class Button;
class Text;

/// The base of the product cards: it shows one catalogue entry with its coins, and its button grants that entry.
class StoreOfferItem : public Component {
public:
    /// Runs after the grant.
    Callback<> OnBuyAction;

    virtual void Init(const StoreOfferInfo& info);

    // Both give the time at which the slide ends.
    float Hide(SideSlide::Direction direction, bool smoothly, float delay = 0);
    float Show(bool smoothly, float delay = 0);

protected:
    void Bind(Bindings& bindings) override;

    /// Switches the anchor on for it. Asserts and gives null when there is no such icon.
    Node* CreateIconByName(std::string_view name, Node& dummy) const;

    StoreOfferInfo _storeOfferInfo;

private:
    void OnBuy();

    Ref<Text> _labelButton;
    Ref<Node> _root;
    Ref<Button> _buyButton;
    Ref<Text> _countCoinsLabel;
    Ref<Node> _dummyIconCoins;
};

/// The card of a heap of coins, which needs no more than every card has.
class StoreOfferCoinsItem final : public StoreOfferItem {};

/// The templates from which a list makes its cards.
struct StoreCardTemplates {
    std::string coin;
    std::string pack;

    /// Asserts and gives null for a special entry.
    StoreOfferItem* CreateStoreOfferItem(const StoreOfferInfo& info, Node& content) const;
};

}  // namespace lake
