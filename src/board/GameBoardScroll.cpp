/*
 * Scrolls the layer of cards when a level is taller than the screen, and decides which cards are
 * in sight. The strips at both ends give the top and bottom limits, and a scroll is worked out
 * from the distance of the highest and lowest resting cards to them. When the scroll to the bottom
 * card arrives, the cards' sight, fading and facing are brought up to date, and then the newly
 * free ones are opened. All of it hangs on _sliderScreenEnabled, which a card placed far from the
 * middle sets and RemoveLimiters clears.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kScrollTime = 1;
/// The last scroll leaves this gap over the top card.
constexpr float kTopMargin = 20;
constexpr float kOutOfSightAlpha = 0.3f;
constexpr float kLimiterFadeTime = 0.3f;

float ToHundredths(float value) {
    return std::nearbyint(value * 100) * 0.01f;
}

float TopOf(const Card& card) {
    return card.GetTopPositionDummy().y;
}

float BottomOf(const Card& card) {
    return card.GetBottomPositionDummy().y;
}

/// The first card at rest whose height no other one's beats. It reads each height once, since a move asks this often.
template <class Height, class Beats>
Card* FirstAtRestWithBest(const CardList& cards, Height height, Beats beats) {
    // Stays null when the list is empty or every card is flying. The null also lets the first
    // resting card win whatever its height, so the starting 0 is never compared, and negative
    // heights work.
    Card* best = nullptr;
    float bestHeight = 0;
    for (const Ref<Card>& ref : cards) {
        Card& card = *ref;
        if (card.OnFlyAction) continue;
        const float cardHeight = height(card);
        if (!best || beats(cardHeight, bestHeight)) {
            best = &card;
            bestHeight = cardHeight;
        }
    }
    return best;
}

Tween Fade(Group& limiter, float alpha) {
    // An earlier fade of the same limiter would otherwise go on pulling its alpha toward another
    // value.
    CancelTweens(limiter.GetNode());
    return TweenAlpha(limiter, alpha, kLimiterFadeTime);
}

}  // namespace

// One card is enough to turn scrolling on, and later cards never turn it off. With a game height
// of 1000, a card at -501 does it and one at 500 doesn't.
void GameBoard::CheckNeedEnableSliderScreen(Vec2 cardPosition) {
    if (std::abs(cardPosition.y) > static_cast<float>(Settings().DefaultGameHeight) / 2) _sliderScreenEnabled = true;
}

// --- The limiters ---

void GameBoard::CreateBoardLimiter() {
    _startLimiter = Instantiate<Group>(_startLimiterTemplate, *_startDummyLimiter);
    _stopLimiter = Instantiate<Group>(_stopLimiterTemplate, *_stopDummyLimiter);
    _startLimiter->Alpha = 0;
    _stopLimiter->Alpha = 0;
    // Cards scroll between the lower edge of the start strip and the upper edge of the stop strip.
    // Both are read once, in world space, and kept as the limits for every later comparison.
    _topLimitYPosition = _startLimiter->GetNode().WorldBounds().min.y;
    _bottomLimitYPosition = _stopLimiter->GetNode().WorldBounds().max.y;
}

void GameBoard::ShowLimitersAfterLoadBoard() {
    if (!_sliderScreenEnabled) return;
    Fade(*_stopLimiter, 1);
    CheckTopCardWithinSightOf();
}

void GameBoard::CheckTopCardWithinSightOf() {
    // The start strip shows only while the highest resting card is out of sight, that is, while
    // there is more to come from above.
    if (const Card* top = GetTopCard()) Fade(*_startLimiter, CheckCardWithinSightOf(*top) ? 0 : 1);
}

void GameBoard::HideAndRemoveLimiters() {
    if (!_sliderScreenEnabled) return;
    Fade(*_startLimiter, 0);
    Fade(*_stopLimiter, 0).OnComplete(*this, [this] { RemoveLimiters(); });
}

void GameBoard::RemoveLimiters() {
    // A second call finds the flag already cleared and returns, so the limiters are destroyed only
    // once.
    if (!std::exchange(_sliderScreenEnabled, false)) return;
    _moveCardLayerAfterFlyCard = false;
    // Set by hand, since the scroll cancelled below won't arrive to set it.
    _moveCardLayerCompleted = true;
    _topLimitYPosition = -1;
    _bottomLimitYPosition = -1;
    CancelTweens(*_cardLayer);
    _cardLayer->SetPosition({});
    _startLimiter->GetNode().DestroyImmediately();
    _stopLimiter->GetNode().DestroyImmediately();
}

// --- Scrolling ---

void GameBoard::MoveCardLayer(float yPosition, bool smoothly, Ease ease, float time, Callback<> onCompleted) {
    // Comes before the new state is written: completing the running scroll calls its arrival,
    // which sets _moveCardLayerCompleted to true and would otherwise mark the new scroll as done.
    CancelAndCompleteTweens(*_cardLayer);
    _yPositionCardsLayer = ToHundredths(yPosition);
    _moveCardLayerCompleted = false;
    const auto arrive = [this, onCompleted = std::move(onCompleted)] {
        onCompleted();
        _moveCardLayerCompleted = true;
    };
    if (smoothly) {
        TweenMoveY(*_cardLayer, _yPositionCardsLayer, time).WithEase(ease).OnComplete(*this, arrive);
    } else {
        // Without a tween the layer jumps and the callback runs before MoveCardLayer returns.
        _cardLayer->SetGlobalY(_yPositionCardsLayer);
        arrive();
    }
}

// Is false during a scroll, even as the layer passes the height asked about. Both sides are
// rounded alike, so 12.341 and 12.344 are the same place.
bool GameBoard::IsCardLayerAt(float yPosition) const {
    return _moveCardLayerCompleted && ToHundredths(_cardLayer->Position().y) == ToHundredths(yPosition);
}

void GameBoard::MoveCardsLayerToTopCard() {
    if (Card* top = GetTopCard()) {
        // Puts the top card's upper edge exactly on the top limit: with the layer at 0, the edge
        // at 900 and the limit at 400, the layer jumps to -500.
        MoveCardLayer(_cardLayer->Position().y - (TopOf(*top) - _topLimitYPosition), false, Ease::Linear, 0);
    }
}

bool GameBoard::CheckNeedMoveCardLayer() const {
    const Card* top = GetTopCard();
    if (!top) return false;
    // Both searches skip the same cards, so once a top card is found there is a bottom one as
    // well.
    return ToHundredths(BottomOf(*GetBottomCard()) - _bottomLimitYPosition) < 0 ||
           ToHundredths(TopOf(*top) - _topLimitYPosition) > 0;
}

// Returns false if the cards already fit between the limits, and onCompleted is then not called,
// so the caller has to carry on by itself.
bool GameBoard::MoveCardsLayerToBottomCard(Callback<> onCompleted, bool afterLoadBoard) {
    if (!CheckNeedMoveCardLayer()) return false;
    const float aboveBottom = ToHundredths(BottomOf(*GetBottomCard()) - _bottomLimitYPosition);
    const float aboveTop = ToHundredths(TopOf(*GetTopCard()) - _topLimitYPosition);

    // The smaller of the two distances decides. With the bottom card 300 under its limit (-300)
    // and the top card 500 over (500), the layer rises by 300 and the bottom card rests on the
    // limit. With 100 and 50, the shift is 70: the layer sinks until the top card is 20 below the
    // top limit.
    const float shift = aboveBottom > aboveTop ? aboveTop + kTopMargin : aboveBottom;
    const auto refresh = [this, onCompleted = std::move(onCompleted), afterLoadBoard] {
        onCompleted();
        UpdateCardAfterMoveCardLayer();
        // The magnet picks among the cards that the scroll has brought into sight.
        if (afterLoadBoard) CheckNeedMagnetAction();
    };
    const bool smoothly = _boardState != GameBoardState::LevelTest;
    MoveCardLayer(_cardLayer->Position().y - shift, smoothly, Ease::OutCubic, kScrollTime, {*this, refresh});
    return true;
}

void GameBoard::UpdateCardAfterMoveCardLayer() {
    if (_levelLost) return;
    // Neither a fade nor a card turning face down moves, reorders or flies a card, so the cards out of sight stay the
    // same through the pass.
    const CardsOutOfSight outOfSight = FindCardsOutOfSight();
    TellEveryCard([&](Card& card) {
        if (card.OnFlyAction) return;
        const bool isInSight = IsWithinSightPast(card, outOfSight);
        // The stored value is replaced and compared in one go, so a fade starts only when a card's
        // sight has changed.
        if (std::exchange(card.CardWithinSightOf, isInSight) != isInSight) {
            card.SetAlphaCard(isInSight ? 1 : kOutOfSightAlpha, true);
        }
        // Cards that are no longer free turn face down before OpenUpperCards runs, and one already
        // turning isn't told again.
        if (card.Opened && !card.OnCloseAction && !IsCardAvailableInPass(card, {}, outOfSight)) card.CloseCard();
    });
    OpenUpperCards({});
    CheckTopCardWithinSightOf();
}

// --- What is in sight ---

Card* GameBoard::GetTopCard() const {
    return FirstAtRestWithBest(_allCards, TopOf, std::greater());
}

Card* GameBoard::GetBottomCard() const {
    return FirstAtRestWithBest(_allCards, BottomOf, std::less());
}

// Looks at the top limit alone; a card below the bottom limit still passes. Cards that hide this
// one are the business of the callers.
bool GameBoard::IsCardWithinSightOf(const Card& card) const {
    return ToHundredths(card.GetTopPositionDummy().y - _topLimitYPosition) <= 0;
}

bool GameBoard::CheckCardWithinSightOf(const Card& card) const {
    return IsWithinSightAmong(card, _allCards);
}

// The caller chooses which cards may hide this one: the whole board, or just those below it in the
// list when the ones above have been ruled out.
bool GameBoard::IsWithinSightAmong(const Card& card, std::span<const Ref<Card>> others) const {
    return IsCardWithinSightOf(card) &&
           std::ranges::none_of(others, [&](const Ref<Card>& other) { return HidesFromSight(*other, card); });
}

bool GameBoard::IsWithinSightPast(const Card& card, const CardsOutOfSight& outOfSight) const {
    if (!IsCardWithinSightOf(card)) return false;
    // Those drawn behind it hide nothing, and they are most of them.
    const int order = card.GetNode().SiblingIndex();
    return std::ranges::none_of(outOfSight, [&](const CardOutOfSight& other) {
        return other.siblingIndex > order && other.card->IsIntersectedByCard(card);
    });
}

// Only a card that is itself over the top limit hides what it touches beneath it. This doesn't
// pass on: a card touched only by a hidden one stays in sight.
bool GameBoard::HidesFromSight(const Card& other, const Card& card) const {
    // The board asks this of every pair of cards several times in a move, so the cheaper tests come first.
    return !other.OnFlyAction && &other != &card && other.IsIntersectedByCard(card) && !IsCardWithinSightOf(other) &&
           other.GetNode().SiblingIndex() > card.GetNode().SiblingIndex();
}

// The sibling indexes are copied as they are now, so the list serves one pass and must be made
// again once cards move, change order or take off.
GameBoard::CardsOutOfSight GameBoard::FindCardsOutOfSight() const {
    CardsOutOfSight found;
    for (const Ref<Card>& card : _allCards) {
        if (card->OnFlyAction || IsCardWithinSightOf(*card)) continue;
        found.push_back({.card = card.Get(), .siblingIndex = card->GetNode().SiblingIndex()});
    }
    return found;
}

}  // namespace lake
