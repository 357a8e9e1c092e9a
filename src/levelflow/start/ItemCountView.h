#pragma once

#include "core/profile/ItemViewType.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace lake {

class Text;

/// The badge under a booster: a lock, the stock, the price in coins or the unlimited time left. See Kit/ItemCount.
class ItemCountView final : public Component {
public:
    /// Whether the level-start dialog redraws this badge along with the others.
    bool NeedUpdateLabelPrice = true;

    [[nodiscard]] ItemViewType Type() const { return _type; }
    [[nodiscard]] Node& LockIcon() const { return *_lockIcon; }

    /// Draws what the profile says now.
    void SetItemCount();
    /// Lines a price up with the badge's left edge, so that a growing one spreads to the right.
    void SetPriceBackPos();
    /// The price blinks red.
    void StartNoCoinsAction();

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void UpdateTimer();
    void ShowStockOrPrice();
    void AlignPriceBack();

    ItemViewType _type = ItemViewType::Joker;
    Ref<Node> _lockIcon;
    Ref<Node> _coinIcon;
    Ref<Node> _priceObj;
    Ref<Node> _timerObj;
    Ref<Text> _priceLabel;
    Ref<Text> _timerLabel;

    Color _defaultPriceColor;
    /// Frames until the price plate is lined up; 0 when that isn't asked for.
    int _waitUpdateToRebuildBack = 0;
    bool _onNoCoinsAction = false;
};

}  // namespace lake
