/*
 * Fills a store card from a catalogue entry, grants that entry on a tap and slides the card in and
 * out. `StoreCardTemplates` picks the template, instantiates the card under the content node and
 * calls `Init()`, which must come before any tap since it connects the button and keeps the entry
 * for `OnBuy()`.
 */
#include "shop/cards/StoreOfferItem.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/StoreOfferData.h"

namespace lake {

void StoreOfferItem::Bind(Bindings& bindings) {
    bindings.Link("labelButton", _labelButton);
    bindings.Link("root", _root);
    bindings.Link("buyButton", _buyButton);
    bindings.Link("countCoinsLabel", _countCoinsLabel);
    bindings.Link("dummyIconCoins", _dummyIconCoins);
}

void StoreOfferItem::Init(const StoreOfferInfo& info) {
    _storeOfferInfo = info;
    _labelButton->SetText(info.PriceStr);
    _buyButton->OnClick(*this, [this] { OnBuy(); });
    _countCoinsLabel->SetText(Utility::GetCountStringDividedByDot(info.CoinsCount));
    // Entries without coins get no coin icon; id 3 asks for "IconCoin_3".
    if (info.CoinsCount > 0) CreateIconByName(fmt::format("IconCoin_{}", info.ID), *_dummyIconCoins);
}

// The contents are granted first, so `OnBuyAction()` runs with the profile already updated.
void StoreOfferItem::OnBuy() {
    StoreOfferData::GiveOffer(_storeOfferInfo);
    OnBuyAction();
}

float StoreOfferItem::Hide(SideSlide::Direction direction, bool smoothly, float delay) {
    return SideSlide::Hide(*_root, direction, smoothly, delay);
}

float StoreOfferItem::Show(bool smoothly, float delay) {
    return SideSlide::Show(*_root, smoothly, delay);
}

// The holder is switched on only once the icon exists. A failed load asserts and gives null.
Node* StoreOfferItem::CreateIconByName(std::string_view name, Node& dummy) const {
    Node* icon = Instantiate(fmt::format("Prefabs/OfferItems/Icons/{}", name), dummy);
    if (Utility::myassert(icon != nullptr, this)) dummy.SetActive(true);
    return icon;
}

// Gives null for a special entry, which also asserts, and when the template yields no card, so
// callers must check. The card's node takes the entry's name.
StoreOfferItem* StoreCardTemplates::CreateStoreOfferItem(const StoreOfferInfo& info, Node& content) const {
    if (!Utility::myassert(info.Type != OfferType::Special, this)) return nullptr;
    auto* card = Instantiate<StoreOfferItem>(info.Type == OfferType::Coin ? coin : pack, content);
    if (!card) return nullptr;
    card->GetNode().Name = info.Name;
    card->Init(info);
    return card;
}

}  // namespace lake
