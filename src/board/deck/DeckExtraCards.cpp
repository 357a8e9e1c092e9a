/*
 * Handles cards that reach or leave the piles without an ordinary draw, and turns the leftovers
 * into coins at a win. A prize or added card joins `_deckCards` at once with `OnFlyAction` set: it
 * counts for the layout, but can't be moved by it or drawn until OnCardArrived clears the flag.
 * Bought cards instead join the pile directly and replay its show animation. The coin steps run
 * from the top card down, and each checks whether it may still go ahead.
 */
#include <algorithm>

#include "board/GameBoard.h"
#include "board/combo/ComboController.h"
#include "board/deck/CoinsPopup.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Node.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr int kBoughtCardsCount = 5;
constexpr float kDrawAfterPurchaseDelay = 0.4f;
constexpr float kTapsAfterPurchaseDelay = 0.8f;

constexpr float kArrivalTime = 1.2f;
/// A prize hovers this high over the pile before it drops in.
constexpr float kPrizeHoverHeight = 230;
constexpr float kSacrificeTime = 0.5f;

// The gaps between cards run 0.2, 0.18, 0.16 and so on, and stay at 0.1 from the sixth.
constexpr float kFirstConversionGap = 0.2f;
constexpr float kConversionGapStep = 0.02f;
constexpr float kMinConversionGap = 0.1f;
/// How far above its card a leftover card's coins show.
constexpr float kPopupHeight = 300;

/// The top card's; each card further down is worth as much more.
int LeftoverCardReward() {
    return Settings().CollectCardReward * Profile().StartLevelCoeff();
}

}  // namespace

// --- Bought cards ---

void Deck::OnBuy5Cards() {
    Main().AddSpendInLevelResourcesForStat("5_cards", 1);
    // Keeps TakesPresses from accepting a draw until the delayed call below clears it.
    OnAddCardsAction = true;
    HideEndTurnButton({.smoothly = true});

    // The upper bound is exclusive, so this is 0 to 4. That one card gets a face chosen to play on
    // the board as it is now; the others are random.
    const int playableOne = Random::Shared().Range(0, kBoughtCardsCount);
    for (int i = 0; i < kBoughtCardsCount; ++i) AddCardToDeck(i == playableOne ? GetTrueCardImgName() : _faces.Take());
    RecalcDeckCardPos(false);
    RecalcRenderOrder();
    PlayHideDeckAnimation();

    // Covers the whole pile, including cards that were there before the purchase.
    const float time = PlayShowDeckAnimation(false);
    DelayedCall(*_level, time + kDrawAfterPurchaseDelay, [this] {
        OnAddCardsAction = false;
        ChangeDeckCard(kPlayersDraw);
    });
    // With a show time of 2 seconds, the automatic draw comes at 2.4 and presses count again from
    // 2.8, so a tap can't get in ahead of that draw.
    IgnoreLeftTime = time + kTapsAfterPurchaseDelay;
    _board->SetIgnoreLeftTimeForAllCards(IgnoreLeftTime);
}

// --- Prizes and added cards ---

void Deck::AddCardFromCombo(Card& comboCard, int prizeId, int cardId) {
    ++_countAddedCardsFromComboBar;
    const bool isJoker = IsJokerPrize(prizeId);
    MakePileCard(comboCard, isJoker ? std::string(kJokerName) : _faces.Take(), isJoker);
    // Inserting at the chosen card's own index slips the prize right under it. In a pile of ten
    // with 3 drawn, the index is 7, and the three cards from there up end above the prize.
    const int index = IndexInPile(GetCardForComboPrize());
    InsertArrivingCard(comboCard, index);
    RecalcRenderOrder();

    Node& node = comboCard.GetNode();
    // Staggers the cards of one prize: the third, with `cardId` 2, fades in after 0.2 seconds and
    // sets off after 0.6.
    const auto place = static_cast<float>(cardId);
    TweenAlpha(comboCard.GetGroup(), 1, 0.2f).After(place * 0.1f);
    TweenScale(node, 1, 0.6f).After(place * 0.1f);

    // Worked out after the insertion, because the place depends on the number of cards with the
    // prize included.
    const Vec2 hover = GetPositionCardInDeckByIndex(index) + Vec2(0, kPrizeHoverHeight);
    const BezierPath path = Utility::BuildFlyCurve(node.LocalPosition(), hover, 90, -0.2f, 4);
    FlyToPile(comboCard, path, place * 0.3f).OnComplete(*this, [this, card = Ref(comboCard)] {
        // The flight ends right above the prize's place, so only the height is left to close.
        const Tween drop = TweenMoveLocalY(card->GetNode(), 0, 0.2f).After(0.1f).WithEase(Ease::InBack);
        drop.OnComplete(*this, [this, card] {
            OnCardArrived(*card);
            Active = true;
        });
    });
}

Card* Deck::GetLastDeckCard(bool skipFly) const {
    for (auto card = _deckCards.rbegin(); card != _deckCards.rend(); ++card) {
        if (!skipFly || !(*card)->OnFlyAction) return card->Get();
    }
    return nullptr;
}

Card* Deck::GetCardForComboPrize() const {
    // In a pile too small for the number drawn, the limit of 0 picks the bottom card, and the
    // prize becomes the new bottom.
    if (_deckCards.empty()) return nullptr;
    // Under two to five cards, so that it comes up soon.
    return _deckCards.at(std::max(CardsCount() - Random::Shared().Range(2, 6), 0)).Get();
}

int Deck::IndexInPile(const Card* card) const {
    if (!card) return 0;
    // A card that is not in the pile gives the pile's size, the place above the top.
    return static_cast<int>(std::ranges::find(_deckCards, card, &Ref<Card>::Get) - _deckCards.begin());
}

void Deck::AddCardFromAddingCard(Card& adding) {
    MakePileCard(adding, _faces.Take(), false);
    const Card* below = GetLastDeckCard(true);
    // Goes right above the highest landed card and under those still flying. With six cards, the
    // top two in flight, the landed one has index 3 and the new card gets 4.
    const int index = below ? IndexInPile(below) + 1 : 0;
    // With no landed card it aims at the top place; for an empty pile the index is -1, which
    // yields that same right end.
    const Vec2 target = below ? below->GetNode().LocalPosition() : GetPositionCardInDeckByIndex(CardsCount() - 1);
    InsertArrivingCard(adding, index);

    const Node& node = adding.GetNode();
    const float angle = target.x > node.Position().x ? 150 : -150;
    const BezierPath path = Utility::BuildFlyCurve(node.LocalPosition(), target, angle, 0.5f, 10);
    FlyToPile(adding, path, 0).OnComplete(*this, [this, card = Ref(adding)] { OnCardArrived(*card); });
}

void Deck::InsertArrivingCard(Card& card, int index) {
    HideEndTurnButton({.smoothly = true});
    card.OnFlyAction = true;
    // A card joining a locked pile must look like the rest of it.
    if (_enableLockDeck) card.SetUnavailableColor();
    _deckCards.emplace(_deckCards.begin() + index, card);
}

Tween Deck::FlyToPile(Card& card, const BezierPath& localPath, float delay) {
    BezierPath path = localPath;
    // The callers build the path in the deck's local space, but the tween moves the node through
    // the world, as it does for the joker.
    for (Vec2& point : path) point = GetNode().ToWorld().Apply(point);
    // Ends 0.725 seconds after the start of the flight, well before the card arrives at 1.2.
    Utility::RotationZ(card.GetNode(), 0, 360, 0.525f).WithEase(Ease::OutSine).After(delay + 0.2f);
    return TweenAlongPath(card.GetNode(), path, kArrivalTime).WithEase(Ease::InOutCubic).After(delay);
}

void Deck::OnCardArrived(Card& card) {
    card.OnFlyAction = false;
    card.GetNode().SetLocalY(0);
    // The neighbours may have changed during the flight, so orders and places are worked out again
    // for the whole pile.
    RecalcRenderOrder();
    RecalcDeckCardPos(true);
}

// --- A sacrifice ---

void Deck::StartFlyOpenCardToGameBoard(Vec2 endPosition, bool needChange, Callback<Card&> onCompleted) {
    Card* card = OpenedDeckCard();
    if (!Utility::myassert(card != nullptr, this)) return;
    Node& node = card->GetNode();

    // It may not have reached the pile yet. Whatever waits for a landing there must hear of it first.
    const Vec2 from = node.Position();
    // Loops over a copy, because a completion that runs here may change the pile.
    for (const Ref<Card>& arriving : CardList(_openedDeckCards)) arriving->FlyTween.CancelAndComplete();
    card->StopMotion();
    node.SetParent(_board->CardLayer());
    // Finishing the flight may have snapped the card to the pile, and the parent has changed, so
    // the place read above is restored.
    node.SetPosition(from);
    card->DisableBoxColider();
    // Removes whichever card is last, so it must run while this card is still on top and before
    // the new draw adds another.
    RemoveLastCardFromOpened();

    TweenAngle(node, 0, kSacrificeTime / 2);
    TweenScale(node, 1, kSacrificeTime / 2);
    // Turns the world point into one local to the card layer, which holds while that layer is
    // neither scaled nor rotated.
    card->FlyTween = TweenMoveLocal(node, endPosition - _board->CardLayer().Position(), kSacrificeTime);
    card->FlyTween.WithEase(Ease::OutCubic)
        .OnComplete(*card, [flown = Ref(card), onCompleted = std::move(onCompleted)] { onCompleted(*flown); });

    if (needChange) ChangeDeckCard({.needSaveForUndo = true});
}

// --- Leftover cards at a win ---

int Deck::GetCountConvertedCoinsForRemainingCard() const {
    // With a reward of 10 and four cards this is 10 * 4 * 5 / 2 = 100, the sum of the 10, 20, 30
    // and 40 that ConvertToCoins shows. One of two neighbouring numbers is even, so the division
    // leaves no remainder.
    return LeftoverCardReward() * CardsCount() * (CardsCount() + 1) / 2;
}

float Deck::LaunchConvertToCoinsAnimation(float delay) {
    _conversionAnimationWasDisabled = true;
    // The win dialog dims the board while it waits for this.
    ChangeCardsLayer(SortingLayer::DialogLayer);

    float endTime = 0;
    float gap = kFirstConversionGap;
    int place = 0;
    for (auto card = _deckCards.rbegin(); card != _deckCards.rend(); ++card) {
        // Tied to the card, so that the step goes when the card does.
        DelayedCall(**card, delay, [this, converted = *card, place] { ConvertToCoins(*converted, place); });
        // The last card's value remains; an empty pile gives 0, whatever the delay.
        endTime = delay + Utility::GetAnimLength(&(*card)->Anim(), "convert_to_coins");
        delay += gap;
        gap = std::max(gap - kConversionGapStep, kMinConversionGap);
        ++place;
    }
    return endTime;
}

void Deck::ConvertToCoins(Card& card, int placeFromTop) {
    // Checked as each card's turn comes, so StopConvertToCoinsAnimation halts the remaining ones
    // without cancelling their calls.
    if (!_conversionAnimationWasDisabled) return;
    GameBoard::PlaySoundCoins();
    card.Anim().SetTrigger(card.IsJoker() ? "convert_to_coins_joker" : "convert_to_coins");

    const CoinsPopupMotion motion{.layer = card.GetSortingLayerName(),
                                  .delay = 0.3f,
                                  .rise = 70,
                                  .riseTime = 0.5f,
                                  .fadeTime = 0.15f,
                                  .fadeOutAt = 0.3f};
    ShowCoinsPopup(_coinsRewardForCardTemplate, GetNode(), card.GetNode().LocalPosition() + Vec2(0, kPopupHeight),
                   (placeFromTop + 1) * LeftoverCardReward(), motion);
}

}  // namespace lake
