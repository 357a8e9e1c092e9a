/*
 * Shows the profile's coins and polls them on each frame, so a change from any source starts a
 * count towards the new number.
 */
#include "shop/store/CoinBalance.h"

#include <cmath>

#include "core/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"

namespace lake {
namespace {

constexpr float kCountTime = 0.5f;

}  // namespace

void CoinBalance::Bind(Bindings& bindings) {
    bindings.Link("count", _count);
}

void CoinBalance::OnEnable() {
    // A count left over from before would overwrite the number set here.
    _counting.Cancel();
    _targetCoins = Profile().Coins();
    ShowCoins(_targetCoins);
}

void CoinBalance::OnFrame() {
    if (Profile().Coins() == _targetCoins) return;
    _targetCoins = Profile().Coins();
    _counting.Cancel();
    // Counting starts from the number on display: if 100 to 200 is interrupted at 150 by a rise to
    // 300, it goes on from 150.
    _counting = TweenValue(*this, 0, 1, kCountTime, [this, from = _shownCoins](float share) {
        ShowCoins(static_cast<int>(std::lerp(from, _targetCoins, share)));
    });
}

void CoinBalance::ShowCoins(int coins) {
    _shownCoins = coins;
    _count->SetText(Utility::GetCountStringDividedByDot(coins));
}

}  // namespace lake
