/*
 * Builds an icon from the prefab that bears the reward's name and shows a count with it; if no
 * icon comes of the name, the item works on with its count alone.
 */
#include "levelflow/end/RewardItem.h"

#include "core/util/Utility.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

constexpr std::string_view kIconPath = "Prefabs/Interface/RewardIcons/";
constexpr float kCountTime = 0.3f;

}  // namespace

void RewardItem::Init(std::string name, int count) {
    _name = std::move(name);
    _icon = Instantiate(std::string(kIconPath) + _name, GetNode());
    if (_icon) _icon->SetSiblingIndex(0);
    ChangeCount(count, false);
}

void RewardItem::ChangeCount(int count, bool smoothly) {
    // The stored value changes at once even when the label takes 0.3 seconds to count, so
    // `Count()` can be ahead of the number on screen.
    _value = count;
    if (smoothly) {
        Utility::ChangeDigitsTextVal(_count->GetNode(), static_cast<float>(count), kCountTime);
    } else {
        _count->SetText(std::to_string(count));
    }
}

void RewardItem::HideCount() {
    _count->GetNode().SetActive(false);
}

void RewardItem::HideIcon() {
    if (_icon) _icon->SetActive(false);
}

void RewardItem::Bind(Bindings& bindings) {
    bindings.Link("count", _count);
}

}  // namespace lake
