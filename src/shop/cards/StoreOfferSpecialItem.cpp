/*
 * Fills the booster and free-start icons of an offer's card, after the base class has done its own
 * part of `Init`. Each icon is made at its anchor by `CreateIconByName` and then searched for its
 * parts by child name, so the icon templates have to keep those names.
 */
#include "shop/cards/StoreOfferSpecialItem.h"

#include <fmt/format.h>

#include "core/util/Utility.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"

namespace lake {
namespace {

std::string CountText(int count) {
    return fmt::format("x{}", count);
}

}  // namespace

void StoreOfferSpecialItem::Bind(Bindings& bindings) {
    StoreOfferItem::Bind(bindings);
    bindings.Link("dummyIconMagnet", _dummyIconMagnet);
    bindings.Link("dummyIconRocket", _dummyIconRocket);
    bindings.Link("dummyIconShield", _dummyIconShield);
    bindings.Link("dummyIconJoker", _dummyIconJoker);
    bindings.Link("dummyIconFreeStart", _dummyIconFreeStart);
}

void StoreOfferSpecialItem::Init(const StoreOfferInfo& info) {
    StoreOfferItem::Init(info);
    CreateBoosterIcon("Magnet", info.StartMagnetCount, *_dummyIconMagnet);
    CreateBoosterIcon("Rocket", info.StartRocketCount, *_dummyIconRocket);
    CreateBoosterIcon("Shield", info.StartShieldCount, *_dummyIconShield);
    CreateBoosterIcon("Joker", info.JokerCount, *_dummyIconJoker);
    // This one reads `_storeOfferInfo` instead of `info`, so that field has to be filled before it
    // runs.
    CreateFreeStartIcon();
}

void StoreOfferSpecialItem::CreateBoosterIcon(std::string_view name, int count, Node& dummy) const {
    if (count <= 0) return;
    Node* icon = CreateIconByName(name, dummy);
    if (Text* label = icon ? GetTextLabelIcon(*icon) : nullptr) label->SetText(CountText(count));
}

void StoreOfferSpecialItem::CreateFreeStartIcon() const {
    const int count = _storeOfferInfo.FreeLevelStartCount;
    const int seconds = _storeOfferInfo.FreeLevelStartTime;
    if (count <= 0 && seconds <= 0) return;
    Node* icon = CreateIconByName("Free", *_dummyIconFreeStart);
    if (!icon) return;
    // A count takes precedence over a time: 3 starts with 600 seconds show "x3" without the sign,
    // while 0 starts with 600 seconds show the sign and the formatted time.
    EnableUnlimIcon(*icon, count <= 0);
    if (Text* label = GetTextLabelIcon(*icon))
        label->SetText(count > 0 ? CountText(count) : Utility::GetTime(seconds, 1, true));
}

Text* StoreOfferSpecialItem::GetTextLabelIcon(Node& icon) const {
    const Node* child = icon.Find("CountLabel");
    Text* label = child ? child->Get<Text>() : nullptr;
    return Utility::myassert(label != nullptr, this) ? label : nullptr;
}

void StoreOfferSpecialItem::EnableUnlimIcon(Node& icon, bool enable) const {
    Node* sign = icon.Find("UnlimIcon");
    if (Utility::myassert(sign != nullptr, this)) sign->SetActive(enable);
}

}  // namespace lake
