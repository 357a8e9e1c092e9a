#pragma once

#include "shop/cards/StoreOfferItem.h"

namespace lake {

/// The card of a timed offer: coins together with boosters and free starts.
class StoreOfferSpecialItem : public StoreOfferItem {
public:
    void Init(const StoreOfferInfo& info) override;

protected:
    void Bind(Bindings& bindings) override;

    /// Nothing for a count of 0.
    void CreateBoosterIcon(std::string_view name, int count, Node& dummy) const;

private:
    void CreateFreeStartIcon() const;
    /// The icon's count; null, after an assertion, when it has none.
    Text* GetTextLabelIcon(Node& icon) const;
    void EnableUnlimIcon(Node& icon, bool enable) const;

    Ref<Node> _dummyIconMagnet;
    Ref<Node> _dummyIconRocket;
    Ref<Node> _dummyIconShield;
    Ref<Node> _dummyIconJoker;
    Ref<Node> _dummyIconFreeStart;
};

}  // namespace lake
