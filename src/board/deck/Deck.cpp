/*
 * Builds a level's closed and open piles, keeps their places, render orders and locked looks, and
 * clears them again. InitDeck resets the level's state and fills the closed pile face down;
 * PlayShowDeckAnimation then flies it in, and OnDeckShown marks it as shown, without which presses
 * are refused. In both lists the last element is the top card, and draws, jokers and prizes count
 * on that. Delayed steps hang on `_level`, which ClearDeck replaces.
 */
#include "board/deck/Deck.h"

#include <algorithm>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "levelflow/start/ItemCountView.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialController.h"

namespace lake {

namespace {

// The order of the bottom open card. The closed pile starts at 4000 at most and climbs by 2 a
// card, so 499 closed cards would reach 4998 and still lie under it.
constexpr int kOpenPileOrder = 5000;
/// Keeps the closed pile under the open one, even while a board card is lifted as high as that.
constexpr int kMaxClosedPileOrder = 4000;
constexpr int kOrderStep = 2;
constexpr float kFlyInInterval = 0.1f;
constexpr float kSlideTime = 0.2f;

// Changes the look alone. Presses are refused through `_enableLockDeck`, which EnableLockDeck sets
// along with it.
void SetLockedLook(Card& card, bool locked) {
    if (locked) {
        card.SetUnavailableColor();
    } else {
        card.SetAvailableColor();
    }
}

void DestroyCards(CardList& cards) {
    // The list is emptied before the first node goes, so code that runs during the destruction
    // finds an empty pile and not a half-destroyed one.
    for (const Ref<Card>& card : std::exchange(cards, {})) {
        if (card) card->GetNode().DestroyImmediately();
    }
}

}  // namespace

// The lambda reads `_board`, which Bind links later, so the pool must not call it while the deck
// is being constructed.
Deck::Deck() : _faces([this] { return NamesInPlay(); }) {}

void Deck::Bind(Bindings& bindings) {
    bindings.Link("board", _board);
    bindings.Link("buttonBoosterJoker", _buttonBoosterJoker);
    bindings.Link("buttonEndTurn", _buttonEndTurn);
    bindings.Link("jokerCountView", _jokerCountView);
    bindings.Link("openedCardPos", _openedCardPos);
    bindings.TemplatePath("coinsRewardForCardTemplate", _coinsRewardForCardTemplate);
}

void Deck::OnCreate() {
    InitButtons();
}

void Deck::OnFrame() {
    // The timer may end a little below zero, so readers must test for more than zero and not for
    // equality.
    if (IgnoreLeftTime > 0) IgnoreLeftTime -= Time::Delta();
}

// --- A level's piles ---

void Deck::InitDeck(const std::string& cardTemplate) {
    // Stored first, because the cards dealt below, and any joker later, are instantiated from it.
    // The new cards are appended to `_deckCards`, so ClearDeck must have emptied the piles of an
    // earlier level.
    _cardTemplate = cardTemplate;
    _jokerEnabled = true;
    _enableLockDeck = false;
    _countAddedCardsFromComboBar = 0;
    _countToForceTrueCard = Profile().CountMoveToForceTrueCard(nullptr, false);
    Active = false;
    _jokerCountView->SetItemCount();
    HideEndTurnButton();

    _faces.Reset();
    BuildDeckCards(GeneratePlayerDeck());
}

std::vector<std::string> Deck::GeneratePlayerDeck() {
    return _faces.DealPile(Settings().DeckCardsCount());
}

void Deck::BuildDeckCards(std::vector<std::string> deckCardNames) {
    for (std::string& name : deckCardNames) AddCardToDeck(std::move(name));
    RecalcDeckCardPos(false);
}

void Deck::ClearDeck() {
    // Dropping the old object ends the delayed steps tied to it before the cards that they would
    // touch are destroyed.
    _level = std::make_unique<Object>();
    _forceDeckCardNames.clear();
    OnShowDeckComleted.Clear();
    DestroyCards(_deckCards);
    DestroyCards(_openedDeckCards);
    // Coin popups, and a joker on its way home.
    GetNode().DestroyChildren();
    _openedCardPos->DestroyChildren();

    IgnoreLeftTime = 0;
    ChangeDeckOnlyByClickingOnTopCard = false;
    OnAddCardsAction = false;
    _wasShownDeck = false;
    _changeDeckCardCompleted = true;
}

FacePool::Names Deck::NamesInPlay() const {
    FacePool::Names names;
    for (const Ref<Card>& card : _board->AllCards()) names.push_back(card->Name);
    // Of the open pile only the top card counts; the faces buried under it are not reported as in
    // play.
    if (const Card* open = OpenedDeckCard()) names.push_back(open->Name);
    return names;
}

// --- The closed pile ---

Card* Deck::AddCardToDeck(std::string cardName) {
    auto* card = Instantiate<Card>(_cardTemplate, GetNode());
    if (!Utility::myassert(card != nullptr, this)) return nullptr;
    // GetPositionCardInDeckByIndex needs this width, so a card must have been added before the
    // pile is laid out.
    _cardWidth = card->GetNode().Size().x;
    MakePileCard(*card, std::move(cardName), false);
    _deckCards.emplace_back(card);
    return card;
}

// Gives a card its face and its look within a pile. The shadow stays off until the card goes over
// to the open pile, in StartFlip or at a joker's landing.
void Deck::MakePileCard(Card& card, std::string cardName, bool faceUp) {
    card.Name = std::move(cardName);
    card.ShowSide(faceUp);
    card.SetCardAnim();
    card.DisableShadow();
    card.DisableBoxColider();
}

void Deck::PlayHideDeckAnimation() {
    _wasShownDeck = false;
    for (const Ref<Card>& card : _deckCards) {
        if (!card->OnFlyAction) card->PlayHideCardAnimation();
    }
}

float Deck::PlayShowDeckAnimation(bool needChangeDeckCard) {
    float time = -1;
    int index = 0;
    for (const Ref<Card>& card : _deckCards) {
        const float delay = static_cast<float>(index++) * kFlyInInterval;
        if (!card->OnFlyAction) card->PlayFlyToDeckAnimation(delay);
        // The last card's value is the one that stays. With five cards it starts after 0.4
        // seconds, so the result is 0.4 plus the length of its flight.
        time = delay + card->GetLenghtFlyToDeckAnimation();
    }
    // An empty pile leaves -1, which is raised to 0 here so that OnDeckShown still runs and the
    // waiting listeners are still called.
    DelayedCall(*_level, std::max(time, 0.f), [this, needChangeDeckCard] { OnDeckShown(needChangeDeckCard); });
    return time;
}

void Deck::OnDeckShown(bool needChangeDeckCard) {
    // Set before the listeners run, so that they see the pile as shown; the first draw comes after
    // them.
    _wasShownDeck = true;
    OnShowDeckComleted.Drain();
    if (needChangeDeckCard) ChangeDeckCard({.needCheckTrueCard = true});
    // It comes off a pile that the first level's tutorial has greyed.
    if (Tutorials()->IsPlaying("level_1")) EnableLockOpenCard(false);
}

Node* Deck::GetUpperCard() const {
    return _deckCards.empty() ? nullptr : &_deckCards.back()->GetNode();
}

bool Deck::CheckFlyCard() const {
    return std::ranges::any_of(_deckCards, [](const Ref<Card>& card) { return card->OnFlyAction; });
}

Vec2 Deck::GetPositionCardInDeckByIndex(int index) const {
    // The top card lies at the right end. Three or more fan out to the left end, and two half as far.
    const float span = GetNode().Size().x - _cardWidth;
    // With a span of 400, five cards get a step of 100 and lie from -200 to 200, while two get a
    // step of 200 and lie at 0 and 200. The lower limit of 2 also prevents a division by zero for
    // a single card, which lies at 200.
    const float step = span / static_cast<float>(std::max(CardsCount() - 1, 2));
    return {span / 2 - step * static_cast<float>(CardsCount() - 1 - index), 0};
}

void Deck::RecalcDeckCardPos(bool needTween) {
    int index = 0;
    for (const Ref<Card>& card : _deckCards) {
        // The index also advances for a flying card, so the others leave its place free.
        // OnCardArrived lays the pile out again when it lands.
        const float x = GetPositionCardInDeckByIndex(index++).x;
        if (card->OnFlyAction) continue;
        // A slide still running would otherwise pull the card on to a place that is out of date.
        card->RecalculationPositionInDeck.Cancel();
        if (needTween) {
            card->RecalculationPositionInDeck = TweenMoveLocalX(card->GetNode(), x, kSlideTime);
        } else {
            card->GetNode().SetLocalX(x);
        }
    }
}

void Deck::RecalcRenderOrder() {
    // With 120 as the highest order on the field, the closed cards get 122, 124 and so on from the
    // bottom; a field order of 6000 counts as 4000.
    int order = std::min(_board->GetMaxRenderOrderOnField(), kMaxClosedPileOrder);
    for (const Ref<Card>& card : _deckCards) card->SetRenderOrder(order += kOrderStep);
}

void Deck::EnableLockDeck(bool enable) {
    // Remembered besides the colouring, so that InsertArrivingCard can grey the cards that join a
    // locked pile later.
    _enableLockDeck = enable;
    for (const Ref<Card>& card : _deckCards) SetLockedLook(*card, enable);
}

void Deck::ChangeCardsLayer(SortingLayer layer) {
    for (const Ref<Card>& card : _deckCards) card->SetLayerName(layer);
}

// --- The open pile ---

Card* Deck::OpenedDeckCard() const {
    return _openedDeckCards.empty() ? nullptr : _openedDeckCards.back().Get();
}

void Deck::AddCardToOpenedCards(Card& card) {
    // Read before the card is appended, or the card would find itself here.
    const Card* below = OpenedDeckCard();
    card.SetRenderOrder(below ? below->GetRenderOrder() + kOrderStep : kOpenPileOrder);
    _openedDeckCards.emplace_back(card);
}

void Deck::RemoveLastCardFromOpened() {
    // Takes the card off the list without destroying it, since it lives on elsewhere.
    if (!_openedDeckCards.empty()) _openedDeckCards.pop_back();
    Card* uncovered = OpenedDeckCard();
    if (!uncovered) return;
    // The card below may have been told to hide on landing. Now that it is the top card, it must
    // stay visible.
    uncovered->NeedSwitchOffAfterFly = false;
    uncovered->GetNode().SetActive(true);
    uncovered->SetCardAnim();
    SetLockedLook(*uncovered, false);
}

void Deck::SetLastCardUnactive(const Card& card) {
    const auto found = std::ranges::find(_openedDeckCards, &card, &Ref<Card>::Get);
    // The bottom card covers nothing, and a card that is not in the pile is ignored.
    if (found == _openedDeckCards.begin() || found == _openedDeckCards.end()) return;
    Card& below = **std::prev(found);
    if (below.OnFlyAction) {
        // A card still in flight stays visible until it lands, when SettleOnOpenPile has it check
        // this flag.
        below.NeedSwitchOffAfterFly = true;
    } else {
        below.GetNode().SetActive(false);
    }
}

void Deck::SettleOnOpenPile(Card& card) {
    card.OnFlyAction = false;
    card.GetNode().SetLocalPosition({});
    card.CheckNeedSwitchOffAfterFly();
    SetLastCardUnactive(card);
}

void Deck::EnableLockOpenCard(bool enable) {
    if (Card* open = OpenedDeckCard()) SetLockedLook(*open, enable);
}

}  // namespace lake
