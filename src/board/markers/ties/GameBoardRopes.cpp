/*
 * Ties rope cards in pairs when their ids match, fades the ropes in, and sends both cards of a
 * pair to the deck when one is played. Both markers of a played pair go on the list of active
 * ropes, which the later queries and the speed-up work from until they are removed.
 */
#include <algorithm>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "board/markers/ties/RopeBridge.h"
#include "board/markers/ties/RopeMarker.h"
#include "core/Game.h"
#include "platform/scene/Templates.h"

namespace lake {

namespace {

constexpr float kRopeStagger = 0.2f;
constexpr int kRopePairs = 3;
constexpr float kFirstRopeDelay = 1.5f;
constexpr float kTesterWait = 2;

// The card must carry a RopeMarker, as the result is dereferenced unchecked; callers pass cards of
// type Rope or one half of a tied pair.
RopeMarker& RopeOf(const Card& card) {
    return *Ref(card.GetSpecialMarkerComponent<RopeMarker>());
}

}  // namespace

void GameBoard::LinkRopeCardsIfNeed() {
    for (int id = 1; id <= kRopePairs; ++id) {
        CardList pair = GetCardsByType(CardTypes::Rope);
        // Leaves the cards with this id. Two are tied, a single one stays without a rope, and of
        // more than two, which is asserted, the first two are tied.
        std::erase_if(pair, [id](const auto& card) { return RopeOf(*card).Id() != id; });
        Utility::myassert(pair.size() <= 2, this);
        if (pair.size() >= 2) LinkRopeCards(*pair[0], *pair[1]);
    }
}

void GameBoard::CheckForDuplicateCardsLinkRope(Card& card1, const Card& card2) {
    // One card of a pair would play the other at once.
    if (card1.GetCardValue() == card2.GetCardValue()) card1.Name = _deck->ChangeToAnotherCard(card1);
}

void GameBoard::LinkRopeCards(Card& card1, Card& card2) {
    CheckForDuplicateCardsLinkRope(card1, card2);

    auto* rope = Instantiate<RopeBridge>("Prefabs/CardLockers/Markers/Rope/Rope", *_cardLayer);
    // Without a rope neither marker is tied, though card1 may already have a new name.
    if (!rope) return;
    RopeMarker& first = RopeOf(card1);
    RopeMarker& second = RopeOf(card2);
    first.TieTo(second, *rope);
    second.TieTo(first, *rope);
    rope->Init(first.RopePoint(), second.RopePoint(), _cardLayer->Parent()->Scale().x);
    // Puts the rope just above the higher card of the two: with cards at 4 and 7 it goes to 8.
    rope->GetNode().SetSiblingIndex(std::max(card1.GetNode().SiblingIndex(), card2.GetNode().SiblingIndex()) + 1);
    first.SetMaxRenderOrder();
}

void GameBoard::ShowRopeIfNeed() {
    std::vector<RopeBridge*> shown;
    for (const auto& card : GetCardsByType(CardTypes::Rope)) {
        RopeBridge* rope = RopeOf(*card).GetRopeBridge();
        if (!rope) continue;
        RopeOf(*card).ShowBand(true);
        // Both cards of a pair lead to the same rope, so the second would restart its fade.
        // Counting ropes and not cards gives delays of 1.5, 1.7 and 1.9 seconds.
        if (Utility::Contains(shown, rope)) continue;
        rope->SmoothShow(RopeBridge::kShowTime, kFirstRopeDelay + static_cast<float>(shown.size()) * kRopeStagger);
        shown.push_back(rope);
    }
}

bool GameBoard::TryToUnlockCardWithTheRope(Card& card) {
    if (!IsMarkerAvailableToUnlock(card)) return false;
    RopeMarker& first = RopeOf(card);
    RopeMarker& second = *first.PairMarker();

    // The tapped card is sent off first and its partner after it, so the tapped one comes first in
    // the order of play.
    FlyCardAction(card);
    first.GetRopeBridge()->DecreaseRopeLength(true);
    second.ParentCard->OnFlyAction = true;
    second.EnableLockOpenForOverlapCards(true);
    FlyCardAction(*second.ParentCard, {.startAnimation = false});

    AddActiveCardWithRope(first);
    AddActiveCardWithRope(second);
    first.SetMaxRenderOrder();
    // Twice the flight time of one card, since two go to the deck.
    SetIgnoreTimeForUndo(2 * Settings().FlyCardToDeckTime);
    DelayLevelTester(kTesterWait);
    return true;
}

void GameBoard::AddActiveCardWithRope(RopeMarker& marker) {
    if (!Utility::Contains(_activeCardsWithRope, &marker)) _activeCardsWithRope.emplace_back(marker);
}

void GameBoard::RemoveActiveCardWithRope(const RopeMarker& marker) {
    std::erase(_activeCardsWithRope, &marker);
}

bool GameBoard::IsCardInActiveCardWithRope(const Card& card) const {
    // An entry whose marker is gone is passed over.
    return card.Type == CardTypes::Rope && std::ranges::any_of(_activeCardsWithRope, [&card](const auto& marker) {
               return marker && marker->ParentCard == &card;
           });
}

void GameBoard::TrySpeedUpCardFlyingWithRope() {
    // Goes through a copy, so the loop stays valid even if a marker takes itself off the list as
    // it starts to fly.
    for (const auto& marker : std::vector(_activeCardsWithRope)) marker->StartFlyIfCardInQueue();
}

}  // namespace lake
