/*
 * Decides which cards and lockers on the board are free, and which free cards can be played on the
 * deck's open card. Two kinds of answer work together here. IsCardAvailable and IsLockerAvailable
 * test the geometry afresh, while FindUpperCards and GetAvailableMoves trust the UpperCard flag
 * left by the last pass. OpenUpperCards is that pass: it raises the flag on cards that have become
 * free and turns them face up, then SetCardsColor lowers it on those that are covered. After
 * pieces leave or move, the pass has to run before the flag-based questions are asked.
 */
#include <algorithm>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "board/markers/CardMarker.h"
#include "core/Game.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Node.h"

namespace lake {

namespace {

constexpr float kMissedMoveInterval = 0.1f;
constexpr float kOpenInterval = 0.1f;

// The list comes in by value, so passing _allCards filters a copy and leaves the board's own list
// whole. The order is kept, and the refs must not be null, since each is dereferenced.
template <class Keep>
CardList Filtered(CardList cards, Keep keep) {
    std::erase_if(cards, [&](const Ref<Card>& card) { return !keep(*card); });
    return cards;
}

/// Whether the first touches the second from above.
bool LiesOn(const BoxCollider& cover, const BoxCollider& piece) {
    // An equal sibling index counts as lying on top, which is why a collider has to be told apart
    // from itself first: it would otherwise cover itself.
    return &cover != &piece && cover.Touches(piece) && cover.GetNode().SiblingIndex() >= piece.GetNode().SiblingIndex();
}

// A card with no marker, or with one that is switched off, counts as having open shutters.
bool AreShuttersClosed(const Card& card) {
    const CardMarker* marker = card.GetCardMarker();
    return marker && marker->Enabled && !marker->Opened();
}

}  // namespace

// --- The play rule ---

bool GameBoard::IsCardCanFlyToDeck(const Card& clickedCard) const {
    const Card* open = _deck->OpenedDeckCard();
    // CheatMode lifts only the matching of names; the deck must still have been shown and have an
    // open card.
    return _deck->WasShownDeck() && open && (CheatMode || PlaysOn(clickedCard.Name, open->Name));
}

bool GameBoard::IsMarkerAvailableToUnlock(const Card& clickedCard) const {
    // A lock or key that is covered, or already marked WillBeUnlocked, doesn't count. With two
    // free keys and one lock that is marked so, the list of locks is empty and the answer is no.
    constexpr CardFilter kFreeAndUnpaired{.skipOverlap = true, .skipToBeUnlocked = true};
    switch (clickedCard.Type) {
        case CardTypes::Up:
        case CardTypes::Down:
        case CardTypes::Victim:
        case CardTypes::Bomb:
            return IsCardCanFlyToDeck(clickedCard);
        case CardTypes::Lock:
        case CardTypes::Key:
            // The answer is the same whichever of the two was clicked: it takes at least one free
            // key and one free lock.
            return !GetCardsByType(CardTypes::Key, kFreeAndUnpaired).empty() &&
                   !GetCardsByType(CardTypes::Lock, kFreeAndUnpaired).empty();
        case CardTypes::Rope:
            return IsRopeAvailableToUnlock(clickedCard);
        case CardTypes::OpenClose:
            return !AreShuttersClosed(clickedCard) && IsCardCanFlyToDeck(clickedCard);
        default:
            return false;
    }
}

bool GameBoard::IsRopeAvailableToUnlock(const Card& clickedCard) const {
    return IsCardCanFlyToDeck(clickedCard) && IsRopeAvailable(clickedCard);
}

// FindUpperCards asks this of cards of every type, so a card without an enabled marker or a
// partner passes. A paired card passes only when both cards have UpperCard, so neither half is
// offered while the other is covered.
bool GameBoard::IsRopeAvailable(const Card& clickedCard) {
    const CardMarker* marker = clickedCard.GetCardMarker();
    const Card* partner = marker && marker->Enabled ? marker->PairCard() : nullptr;
    return !partner || (clickedCard.UpperCard && partner->UpperCard);
}

// Works from the UpperCard flags and not from the geometry, so it is as fresh as the last
// SetCardsColor. A flying card is left out even if its flag is still up.
CardList GameBoard::GetAvailableMoves(bool skipJoker) const {
    return Filtered(FindUpperCards(), [&](const Card& card) {
        if (card.OnFlyAction || (skipJoker && card.IsJoker())) return false;
        return card.Type != CardTypes::Combination && !AreShuttersClosed(card) && IsCardCanFlyToDeck(card);
    });
}

// With onlyCheck it answers and changes nothing. Otherwise, when moves exist, it also points them
// out one after another: three cards start at 0, 0.1 and 0.2 seconds. Without moves it returns
// false and starts nothing.
bool GameBoard::CheckAvailableMoves(const MovesCheck& check) {
    const CardList moves = GetAvailableMoves(check.skipJoker);
    if (moves.empty() || check.onlyCheck) return !moves.empty();

    float delay = 0;
    for (const Ref<Card>& card : moves) {
        DelayedCall(*card, delay, [card] {
            PlaySoundMissTurn();
            Vibrate();
            card->StartSkipMoveAction();
        });
        delay += kMissedMoveInterval;
    }
    CheckNeedTutorialByName("missed_move");
    TryCreateTutorial();
    return true;
}

// --- What is free ---

bool GameBoard::IsCardAvailable(const Card& clickedCard, const FreeCardOptions& options) const {
    const auto place = FindPlaceIfUncovered(clickedCard, options);
    if (place == _allCards.end()) return false;
    // No card above it at rest touches it now, so only those below it can hide it from sight.
    return !_sliderScreenEnabled || IsWithinSightAmong(clickedCard, {_allCards.begin(), place});
}

// Gives the sight test a list gathered once for the whole pass, where IsCardAvailable walks the
// cards again for each question. The list must still be true: no card may have moved, changed
// order or taken off since it was made.
bool GameBoard::IsCardAvailableInPass(const Card& card, const FreeCardOptions& options,
                                      const CardsOutOfSight& outOfSight) const {
    return FindPlaceIfUncovered(card, options) != _allCards.end() &&
           (!_sliderScreenEnabled || IsWithinSightPast(card, outOfSight));
}

// Returns the end of _allCards both for a covered card and for one skipped while opening. The card
// must be on the board, or the assertion fires. Later cards in the list are taken as the upper
// ones.
CardList::const_iterator GameBoard::FindPlaceIfUncovered(const Card& clickedCard,
                                                         const FreeCardOptions& options) const {
    if (options.needSkipOnOpen && clickedCard.OnOpenAction) return _allCards.end();
    // The board asks this of every card several times in a move, so one walk from the top down both finds the card's
    // place and tries the cards above it; once one covers it, the walk only looks for the place.
    const auto covers = [&](const Card& later) {
        // With needSkipOnFly set, flying cards do count as covers; without it, a card in flight
        // covers nothing.
        return (options.needSkipOnFly || !later.OnFlyAction) && later.IsIntersectedByCard(clickedCard);
    };
    bool isCovered = false;
    auto place = _allCards.end();
    for (auto at = _allCards.end(); at != _allCards.begin();) {
        const Card& later = **--at;
        if (&later == &clickedCard) {
            place = at;
            break;
        }
        isCovered = isCovered || covers(later);
    }
    if (!Utility::myassert(place != _allCards.end(), this)) return _allCards.end();
    // Lockers and returning cards aren't part of the walk above, so they are asked separately, and
    // only if no card has settled the matter.
    if (isCovered || IsCoveredByLocker(clickedCard.Collider()) || IsCoveredOnTheWayBack(clickedCard)) {
        return _allCards.end();
    }
    return place;
}

bool GameBoard::IsLockerAvailable(const CardLocker& locker) const {
    return !IsCoveredByLocker(locker.Collider()) && !IsCoveredOnTheWayBack(locker) &&
           std::ranges::none_of(_allCards, [&](const Ref<Card>& card) {
               return !card->OnFlyAction && LiesOn(card->Collider(), locker.Collider());
           });
}

// A card in flight is passed over by the usual cover tests, so what it is about to lie on is held
// covered by this list. An entry counts only while its card exists and flies; after the landing
// the ordinary tests take over.
bool GameBoard::IsCoveredOnTheWayBack(const Card& card) const {
    return std::ranges::any_of(_returningCovers, [&](const ReturningCover& cover) {
        return cover.card && cover.card->OnFlyAction && Utility::Contains(cover.cards, &card);
    });
}

bool GameBoard::IsCoveredOnTheWayBack(const CardLocker& locker) const {
    return std::ranges::any_of(_returningCovers, [&](const ReturningCover& cover) {
        return cover.card && cover.card->OnFlyAction && Utility::Contains(cover.lockers, &locker);
    });
}

bool GameBoard::IsCoveredByLocker(const BoxCollider& collider) const {
    return std::ranges::any_of(_allLockers, [&](const Ref<CardLocker>& locker) {
        return !locker->Disabled && LiesOn(locker->Collider(), collider);
    });
}

// Without skipOverlap covered cards are returned too. The filter's flags only narrow the result.
CardList GameBoard::GetCardsByType(CardTypes type, const CardFilter& filter) const {
    return Filtered(_allCards, [&](const Card& card) {
        if (card.Type != type || (filter.skipToBeUnlocked && card.WillBeUnlocked)) return false;
        return !filter.skipOverlap || IsCardAvailable(card, {.needSkipOnOpen = true});
    });
}

CardList GameBoard::FindUpperCards() const {
    return Filtered(_allCards, [](const Card& card) { return card.UpperCard && IsRopeAvailable(card); });
}

CardList GameBoard::GetUpperCards() const {
    CardList cards = FindUpperCards();
    Utility::myassert(!cards.empty(), this, "Can't find upper cards!");
    return cards;
}

// The card itself may already be off _allCards: FlyCardAction removes it first and then asks for
// its neighbours.
CardList GameBoard::GetTouchingCards(const Card& card) const {
    return Filtered(_allCards, [&](const Card& other) { return &other != &card && other.IsIntersectedByCard(card); });
}

std::vector<Ref<CardLocker>> GameBoard::GetLockersUnder(const Card& card) const {
    std::vector<Ref<CardLocker>> lockers = _allLockers;
    std::erase_if(lockers, [&](const Ref<CardLocker>& locker) { return !LiesOn(card.Collider(), locker->Collider()); });
    return lockers;
}

// Gathers everything beneath the card, not just its direct neighbours. If A lies on B and B on C,
// the list starts as B, and visiting B adds C, even if A doesn't touch C.
CardList GameBoard::GetCardOverlap(const Card& card) const {
    const auto directlyUnder = [this](const Card& upper) {
        return Filtered(GetTouchingCards(upper),
                        [&](const Card& other) { return other.GetRenderOrder() < upper.GetRenderOrder(); });
    };
    CardList under = directlyUnder(card);
    // The list grows while it is walked, hence the index: growth may invalidate iterators. Adding
    // only new cards visits each one once, so the walk ends.
    for (std::size_t i = 0; i < under.size(); ++i) Utility::AddUniqueElements(under, directlyUnder(*under[i]));
    return under;
}

// --- Showing what is free ---

CardList GameBoard::OpenUpperCards(const OpenCardsOptions& options) {
    // Filled only with needSaveOpenedCards, and not at all with needOpenImmediate, which returns
    // before OpenCard.
    CardList reported;
    float delay = 0;
    TellEveryCard([&](Card& card) {
        if (card.OnFlyAction) return;
        if (!IsCardAvailable(card, {.needSkipOnFly = options.needSkipOnFly, .needSkipOnOpen = true})) return;
        // Freed in the middle of turning face down, it would otherwise stay so.
        if (card.OnCloseAction) card.ShowSide(false);
        // A face-down card with OpeningLock doesn't get the flag here, and SetCardsColor passes
        // over it as well, so its flag stays as it was.
        if (card.Opened || !card.OpeningLock) card.UpperCard = true;
        if (card.Opened) return;
        if (options.needOpenImmediate) return card.OpenCardImmediate();

        const CardList opened = card.OpenCard({}, delay);
        if (options.needSaveOpenedCards) reported.insert(reported.end(), opened.begin(), opened.end());
        // Only cards that really start to open push the next one back, so three of them open at 0,
        // 0.1 and 0.2 seconds whatever lies between them in the list.
        if (options.needDelay) delay += kOpenInterval;
    });
    // Has to follow the loop, as this is what takes UpperCard from cards that are no longer free.
    SetCardsColor();
    return reported;
}

void GameBoard::SetCardsColor() {
    // Recolouring moves, reorders and flies no card, so the cards out of sight stay the same through the pass.
    const CardsOutOfSight outOfSight = _sliderScreenEnabled ? FindCardsOutOfSight() : CardsOutOfSight();
    for (const Ref<Card>& card : _allCards) {
        if (card->OpeningLock) continue;
        // A card that has just been given UpperCard may still be turning over. For it the opening
        // is ignored; otherwise this pass would at once take away the flag that OpenUpperCards
        // gave it.
        if (IsCardAvailableInPass(*card, {.needSkipOnOpen = !card->UpperCard}, outOfSight)) {
            card->SetAvailableColor();
        } else {
            card->UpperCard = false;
            card->SetUnavailableColor();
        }
    }
}

}  // namespace lake
