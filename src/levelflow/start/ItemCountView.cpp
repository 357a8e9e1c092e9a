/*
 * Draws the badge from the profile's current state: SetItemCount hides the plates first and then
 * shows the lock, nothing at all, the timer, or the stock or price. Other changes to the profile
 * reach the badge only when SetItemCount is called again; a timer that runs out is noticed here,
 * by the per-frame update. Lining up a price and blinking it are separate requests that leave the
 * drawn content alone.
 */
#include "levelflow/start/ItemCountView.h"

#include "core/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Layout.h"

namespace lake {

namespace {

constexpr Color kNoCoinsColor{1, 0.3f, 0.25f, 1};
constexpr float kBlinkStepTime = 0.2f;
constexpr float kBlinkGrowth = 0.1f;
constexpr int kFramesBeforeAligning = 2;

/// The flag that the booster's first use leaves. That use is free, so no price is shown before it.
std::string_view FirstUseFlag(ItemViewType type) {
    switch (type) {
        case ItemViewType::Joker:
            return "was_used_joker";
        case ItemViewType::Undo:
            return "was_used_undo";
        case ItemViewType::StartShield:
            return "tutorial_shield_booster";
        case ItemViewType::StartRocket:
            return "tutorial_rocket_booster";
        case ItemViewType::StartMagnet:
            return "tutorial_magnet_booster";
    }
    return {};
}

}  // namespace

void ItemCountView::SetItemCount() {
    const User& user = Profile();
    const bool unlocked = user.IsBoosterUnlocked(_type);
    _lockIcon->SetActive(!unlocked);
    _priceObj->SetActive(false);
    _timerObj->SetActive(false);
    // A start booster that has never been used stops here and shows neither timer nor stock. For
    // the other types the flag is checked later, in ShowStockOrPrice, and holds back only the
    // price.
    if (!unlocked || (IsStartBooster(_type) && !user.IsHaveFlag(FirstUseFlag(_type)))) return;

    if (user.GetUnlimBoosterTime(_type) > 0) {
        _timerObj->SetActive(true);
        UpdateTimer();
    } else {
        ShowStockOrPrice();
    }
}

void ItemCountView::SetPriceBackPos() {
    if (Profile().GetUnlimBoosterTime(_type) > 0 || Profile().GetItemCountByType(_type) > 0) return;
    // OnFrame counts this down: from 2, the first frame leaves 1 and the second lines the plate
    // up. Asking again in between starts the wait over.
    _waitUpdateToRebuildBack = kFramesBeforeAligning;
}

void ItemCountView::StartNoCoinsAction() {
    // Taps during a blink are dropped, so that two runs don't pull at the same scale and colour.
    // The flag falls only when the colour has faded back.
    if (_onNoCoinsAction) return;
    _onNoCoinsAction = true;

    const auto pulse = [this](std::function<void()> then) {
        Utility::StartScaleAnimation(_priceLabel->GetNode(), kBlinkGrowth, kBlinkStepTime, {},
                                     {*this, std::move(then)});
    };
    const auto finish = [this] {
        TweenColor(*_priceLabel, _defaultPriceColor, kBlinkStepTime).OnComplete(*this, [this] {
            _onNoCoinsAction = false;
        });
    };
    TweenColor(*_priceLabel, kNoCoinsColor, kBlinkStepTime);
    // Two pulses in a row, then the fade to the default colour. The lambdas are captured by copy
    // because this method returns long before they run.
    pulse([pulse, finish] { pulse(finish); });
}

void ItemCountView::Bind(Bindings& bindings) {
    bindings.Enum("type", _type, kItemViewTypeNames);
    bindings.Link("lockIcon", _lockIcon);
    bindings.Link("coinIcon", _coinIcon);
    bindings.Link("priceObj", _priceObj);
    bindings.Link("timerObj", _timerObj);
    bindings.Link("priceLabel", _priceLabel);
    bindings.Link("timerLabel", _timerLabel);
}

void ItemCountView::OnFirstFrame() {
    // The blink fades back to this colour, so it is read before anything here tints the label.
    _defaultPriceColor = _priceLabel->Tint;
    SetItemCount();
}

void ItemCountView::OnFrame() {
    if (_timerObj->IsActive()) UpdateTimer();
    if (_waitUpdateToRebuildBack > 0 && --_waitUpdateToRebuildBack == 0) AlignPriceBack();
}

/// From the profile's clock, which also counts the time that the game spends in the background.
void ItemCountView::UpdateTimer() {
    if (const double unlimTime = Profile().GetUnlimBoosterTime(_type); unlimTime > 0) {
        _timerLabel->SetText(Utility::GetTimeStr(static_cast<int>(unlimTime)));
    } else {
        // The time has run out: a full redraw hides the timer and shows the stock or price
        // instead.
        SetItemCount();
    }
}

void ItemCountView::ShowStockOrPrice() {
    const User& user = Profile();
    const int stock = user.GetItemCountByType(_type);
    if (stock <= 0 && !user.IsHaveFlag(FirstUseFlag(_type))) return;

    const int price = GameResources::Instance().GetBoosterPrice(_type, user.StartLevelCoeff(), user.CurrentLevelId);
    _priceObj->SetActive(true);
    // The coin tells a price from a stock: with 3 in stock the plate reads 3 without a coin, with
    // none left and a price of 500 it reads 500 with one.
    _coinIcon->SetActive(stock <= 0);
    _priceLabel->SetText(std::to_string(stock > 0 ? stock : price));
    Layout::Rebuild(*_priceObj);
}

void ItemCountView::AlignPriceBack() {
    Layout::Rebuild(*_priceObj);
    const float spareWidth = GetNode().Size().x - _priceObj->Size().x;
    // With centred anchors, a badge 200 wide and a plate 120 wide leave 80 spare, so x is -40 and
    // both left edges meet at -100. The rebuild above makes the plate's width match its text
    // first.
    _priceObj->SetAnchoredPosition({-spareWidth / 2, _priceObj->AnchoredPosition().y});
}

}  // namespace lake
