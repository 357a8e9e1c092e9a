#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

class Text;

/// The player's coins in the store's header; it counts up to what an entry has granted.
class CoinBalance final : public Component {
private:
    void Bind(Bindings& bindings) override;
    void OnEnable() override;
    void OnFrame() override;

    void ShowCoins(int coins);

    Ref<Text> _count;
    Tween _counting;
    int _shownCoins = 0;
    int _targetCoins = 0;
};

}  // namespace lake
