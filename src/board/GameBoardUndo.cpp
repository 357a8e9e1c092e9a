/*
 * Takes back the player's moves: each action is stored as a record of the board just before it,
 * and a press plays the newest record backwards. Records are built by the Add methods and
 * completed in RecordForUndo, while the card still lies in its old place. A press passes CanUndo
 * and PayForUndo, then MakeUndo restores the counters and branches on the card's place to a
 * sacrifice, a deck step or a board move. Steps can overlap, so _runningUndoSteps counts them, and
 * the deck stays inactive until the last one has called its EndOfUndoStep callback.
 */
#include <algorithm>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "board/markers/CardMarker.h"
#include "core/Game.h"
#include "levelflow/start/ItemCountView.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialController.h"

namespace lake {

namespace {

// Caps the counter, not the presses: an undo after the tenth still goes through.
constexpr int kMaxUndoUseCount = 10;
constexpr float kFlyBackTime = 0.4f;
constexpr float kScrollBackTime = 0.3f;
constexpr float kPairDelay = 0.2f;
/// A returned card, and those that it covers, ignore taps this long.
constexpr float kSettleTime = 1;
constexpr float kCoverDelay = 0.1f;
constexpr float kCloseInterval = 0.05f;
constexpr float kDeckRestTime = 0.25f;
constexpr float kButtonSlideTime = 0.3f;
/// At the win the button sinks out of sight below its place, and stays active.
constexpr float kWonUndoButtonDrop = -70;
constexpr float kTutorialButtonDelay = 0.5f;

// Null when the card has no marker, and also when its marker has no partner to give.
Card* PairOf(const Card& card) {
    const CardMarker* marker = card.GetCardMarker();
    return marker ? marker->PairCard() : nullptr;
}

// The paid-with-item value is tested first, so it is never taken for a sum of coins. A price of
// zero gives nothing back.
void RefundJoker(int price) {
    if (price == kJokerPaidWithItem) {
        Profile().SetItemCountByType(ItemViewType::Joker, 1);
        RequestSave();
    } else if (price > 0) {
        Profile().IncCoinsCount(price, true);
    }
}

}  // namespace

void GameBoard::AddCardToUndo(Card& card, CardPlace cardPlace, CardList overlapCards, int jokerPrice) {
    // One that undo is bringing back only passes by; the card will not lie on it.
    std::erase_if(overlapCards, [](const Ref<Card>& other) { return other->OnFlyAction; });
    CardList closedCards = overlapCards;
    // Keeps the cards that were face down or turning face down. With A open, B closed and C open
    // but closing, the list becomes B and C, and only these may be closed again after the landing.
    std::erase_if(closedCards, [](const Ref<Card>& other) { return other->Opened && !other->OnCloseAction; });
    std::vector<Ref<CardLocker>> lockers;
    if (cardPlace == CardPlace::GameBoard) lockers = GetLockersUnder(card);
    RecordForUndo({._undoCard = card,
                   ._cardPlace = cardPlace,
                   ._fromJoker = card.IsJoker() && !card.FromCombo,
                   ._jokerPrice = jokerPrice,
                   ._overlapCards = std::move(overlapCards),
                   ._overlapCardsClosed = std::move(closedCards),
                   ._overlapLockers = std::move(lockers)});
}

// The record has to exist before the stepped cards are added, since they are matched to it by the
// same card and place.
void GameBoard::AddDrawToUndo(Card& card, const CardList& steppedCards) {
    AddCardToUndo(card, CardPlace::Deck);
    _undoController.AddSteppedCards(card, CardPlace::Deck, steppedCards);
}

// The Clear place makes MakeUndo branch off before it takes a card from the opened pile, because
// here a card has to go back onto that pile.
void GameBoard::AddSacrificeToUndo(Card& target, const Sacrifice& sacrifice, CardList steppedCards) {
    RecordForUndo({._undoCard = target,
                   ._cardPlace = CardPlace::Clear,
                   ._sacrifice = sacrifice,
                   ._steppedCards = std::move(steppedCards)});
}

// Reads position, combo and coins as they stand at the call, so it must run before the move
// changes them. The record's card must be set.
void GameBoard::RecordForUndo(UndoCardInfo record) {
    const Node& node = record._undoCard->GetNode();
    record._localPosition = node.LocalPosition();
    record._rotation = node.Angle();
    record._yPositionCardsLayer = _yPositionCardsLayer;
    record._currentComboCount = _currentCombo;
    record._currentCollectedCoins = _levelReward.LevelCollectedCoins;
    record._currentComboObjectSteps = _comboController->CurrentPrizeId();
    record._currentCountLiveShield = _comboController->ShieldCountLive;
    record._comboVisualColors = _comboController->CardsColorsInCombo();
    _undoController.AddUndoInfo(std::move(record));
    SetUndoButtonActive(true, {.needTween = true});
}

// Can only lengthen the wait: with 0.5 left, a call with 0.3 changes nothing and a call with 1
// sets it to 1.
void GameBoard::SetIgnoreTimeForUndo(float delta) {
    _ignoreLeftTimeForUndo = std::max(_ignoreLeftTimeForUndo, delta);
}

// --- The press ---

void GameBoard::OnUndoClick() {
    // Payment comes last in the chain, so a press that is refused for another reason costs
    // nothing.
    if (_pressClosedOptions || !CanUndo() || !PayForUndo()) return;
    if (!Profile().IsHaveFlag("tutorial_missed_move")) Profile().SetFlag("tutorial_missed_move");
    _undoCountView->SetItemCount();
    _undoCountView->SetPriceBackPos();
    UndoLastRecord();
}

bool GameBoard::CanUndo() const {
    if (_undoController.UndoCardsCount() == 0 || !IsInPlayWithCardsLeft()) return false;
    if (_ignoreLeftTimeForUndo > 0 || OnUndoAction() || _onFlyRocket) return false;
    // The draw that follows bought cards must not fall into the middle of an undo.
    if (_deck->OnAddCardsAction) return false;
    const Card* open = _deck->OpenedDeckCard();
    // Only a flying card with a partner holds undo back here; a single card still on its way to
    // the pile does not.
    const bool ropeFlies = open && open->OnFlyAction && PairOf(*open);
    return _deck->Active && _deck->ChangeDeckCardCompleted() && !ropeFlies;
}

// Spends an item if there is one, else coins. The first undo ever takes no coins and skips the
// coin check. Returning false means that nothing was spent or counted.
bool GameBoard::PayForUndo() {
    User& user = Profile();
    const bool isFirstEver = !user.IsHaveFlag("was_used_undo");
    int price = 0;
    if (user.GetItemCountByType(ItemViewType::Undo) > 0) {
        user.SetItemCountByType(ItemViewType::Undo, -1);
    } else {
        price =
            GameResources::Instance().GetBoosterPrice(ItemViewType::Undo, user.StartLevelCoeff(), user.CurrentLevelId);
        if (!isFirstEver && !user.IsHaveCoins(price, {.needStoreDlg = true, .storeDlgDelay = kOpenDelay})) return false;
        // Reached only without an item, and after the price was read, so the higher count cannot
        // touch the price of this press.
        CurrentUndoUseCount = std::min(CurrentUndoUseCount + 1, kMaxUndoUseCount);
    }

    if (isFirstEver) {
        user.SetFlag("was_used_undo");
    } else {
        // After an item was spent the price is still 0, so no coins go.
        user.DecCoinsCount(price, "undo", true);
    }
    return true;
}

void GameBoard::UndoLastRecord() {
    const std::optional<UndoCardInfo> record = _undoController.GetUndoInfo();
    if (!record) return;
    // The board is restored before the cards are told, so a returning board card is already back
    // in _allCards by then.
    MakeUndo(*record);
    OnUndo(*record);
}

void GameBoard::OnUndo(const UndoCardInfo& undoCardInfo) {
    TellEveryCard([&](Card& card) {
        // Each card learns whether the undone action had stepped it, so that only those cards need
        // to step back.
        card.MakeUndo({.stepped = Utility::Contains(undoCardInfo._steppedCards, &card), .undoInfo = undoCardInfo});
    });
}

// --- Restoring a record ---

void GameBoard::MakeUndo(const UndoCardInfo& undoCardInfo) {
    // The record being undone has already been taken out, so zero means that nothing is left for
    // another press.
    if (_undoController.UndoCardsCount() == 0) HideUndoButtonAfterLastUndo();
    PlaySound("use_undo");
    Main().AddSpendInLevelResourcesForStat("undo", 1);
    // Raised once for each record and lowered once by its callback. A rope pair goes 1, then 2
    // after 0.2 s, back to 1 when the first card lands at 0.4 s, and 0 with the second.
    ++_runningUndoSteps;
    _deck->Active = false;
    _currentCombo = undoCardInfo._currentComboCount;
    _levelReward.LevelCollectedCoins = undoCardInfo._currentCollectedCoins;

    if (undoCardInfo._cardPlace == CardPlace::Clear) return UndoSacrifice(undoCardInfo);
    _deck->RemoveLastCardFromOpened();
    UndoComboBar(undoCardInfo);
    if (undoCardInfo._cardPlace == CardPlace::Deck) return UndoDeckStep(undoCardInfo);
    UndoMove(undoCardInfo);
}

// The returned callback must run exactly once for each MakeUndo, or the count never gets back to
// zero and the deck stays inactive. As CanUndo asks for an active deck, deckDelay also holds back
// the next undo.
Callback<> GameBoard::EndOfUndoStep(float deckDelay) {
    return {Level(), [this, deckDelay] {
                if (--_runningUndoSteps > 0) return;
                _undoBlocksTaps = false;
                DelayedCall(Level(), deckDelay, [this] { _deck->Active = true; });
            }};
}

void GameBoard::UndoDeckStep(const UndoCardInfo& record) {
    // A joker that came from a combo takes this way too, without a refund.
    if (!record._fromJoker) return _deck->AddCardFromUndo(*record._undoCard, EndOfUndoStep(kDeckRestTime));
    RefundJoker(record._jokerPrice);
    _deck->StartJokerUndo(*record._undoCard, EndOfUndoStep(kDeckRestTime));
}

void GameBoard::UndoSacrifice(const UndoCardInfo& record) {
    if (record._undoCard) record._undoCard->GetCardMarker()->UndoSacrifice();

    // Even without its target, since the older records count on it lying on the pile.
    const Sacrifice& sacrifice = record._sacrifice;
    Card& card = *sacrifice.openDeckCard;
    // The card may still be moving, and a running tween would overwrite the scale and angle set
    // below.
    card.StopMotion();
    card.SetCardAnim();
    card.GetNode().SetScale(1);
    card.GetNode().SetAngle(0);
    // The deck draws nothing from an empty pile, and the record below is then an older action's.
    if (sacrifice.wasChangeDeck && _undoController.CheckLastCard(_deck->OpenedDeckCard())) UndoLastRecord();
    // Comes after the nested undo, which first takes the later drawn card off the pile; this card
    // then lies on top again. Both steps are counted, so the deck waits for both.
    _deck->AddCardInOpenCardFromUndo(card, EndOfUndoStep(kDeckRestTime));
}

// --- A played card's way back ---

void GameBoard::UndoMove(const UndoCardInfo& record) {
    Card& card = *record._undoCard;
    // An undo can come while the card is still flying to the pile, and that flight would pull
    // against the way back.
    card.StopMotion();
    card.Collider().SetEnabled(true);
    card.OnFlyAction = true;
    card.IgnoreLeftTime = kSettleTime;
    _allCards.emplace_back(card);
    // Stays set until the last running step ends. The second card of a pair sets it again, so the
    // first one landing does not free the taps.
    _undoBlocksTaps = _sliderScreenEnabled || PairOf(card);
    // Else a pair, a pairing or a booster could take what lies under it before it lands.
    _returningCovers.push_back({card, record._overlapCards, record._overlapLockers});
    for (const Ref<Card>& covered : record._overlapCards) {
        // A covered card may have gone since the record was made.
        if (!covered) continue;
        covered->IgnoreLeftTime = kSettleTime;
        // Cards that have left the board, are in flight or remain free even under the returning
        // card keep their state.
        if (!Utility::Contains(_allCards, covered) || covered->OnFlyAction || IsCardAvailable(*covered)) continue;
        covered->UpperCard = false;
        covered->SetUnavailableColor();
        // A rope card is white only while both of its cards are free; turning face down would grey its partner, but
        // that waits for the landing.
        const CardMarker* marker = covered->GetCardMarker();
        if (Card* partner = marker && marker->Enabled ? marker->PairCard() : nullptr) partner->SetUnavailableColor();
    }

    if (!_sliderScreenEnabled || IsCardLayerAt(record._yPositionCardsLayer)) {
        return StarActionUndoForCardInBoard(record);
    }
    // Holds its own copy of the record, since the caller's is gone by the time the scroll ends.
    const auto flyBack = [this, record] {
        StarActionUndoForCardInBoard(record);
        UpdateCardAfterMoveCardLayer();
    };
    MoveCardLayer(record._yPositionCardsLayer, true, Ease::InSine, kScrollBackTime, {card, flyBack});
}

void GameBoard::StarActionUndoForCardInBoard(const UndoCardInfo& record) {
    Card& card = *record._undoCard;
    Node& node = card.GetNode();
    // The saved position is local to the card layer, so the parent has to change before the move
    // is set up.
    node.SetParent(*_cardLayer);
    TweenAngle(node, record._rotation, kFlyBackTime).WithEase(Ease::InCubic);
    TweenScale(node, card.StartScale, kFlyBackTime).WithEase(Ease::InCubic);
    // All three tweens last equally long, so the end of this one stands for the whole landing.
    TweenMoveLocal(node, record._localPosition, kFlyBackTime).WithEase(Ease::InCubic).OnComplete(*this, [this, record] {
        OnCardReturned(*record._undoCard, record._overlapCardsClosed);
    });
    MakeUndoForPairCardRope(card);
}

void GameBoard::MakeUndoForPairCardRope(const Card& card) {
    if (!_undoController.CheckLastCard(PairOf(card))) return;
    // The pair was one move, so its second half costs nothing. Each card's flight stepped the markers on, and each
    // record gives back its own steps.
    DelayedCall(Level(), kPairDelay, [this, record = _undoController.GetUndoInfo()] {
        // The record was taken when the call was set up, not now, so an action recorded during the
        // delay cannot be undone in its place.
        if (!record) return;
        MakeUndo(*record);
        OnUndo(*record);
    });
}

void GameBoard::OnCardReturned(Card& card, const CardList& closedBefore) {
    card.OnFlyAction = false;
    card.UpperCard = true;
    // Also drops entries whose card no longer exists, which would never land to remove themselves.
    std::erase_if(_returningCovers,
                  [&card](const ReturningCover& cover) { return !cover.card || cover.card == &card; });
    EndOfUndoStep(0)();
    card.UndoActionCompleted();
    if (!OnUndoAction()) SetCardsAndLockersOrderInLayerFromSibling();
    // A recolouring while its flight carried it out of sight greyed it; its place decides now.
    SetCardsColor();
    DelayedCall(card, kCoverDelay,
                [this, returned = Ref(card), closedBefore] { CoverCardsAgain(*returned, closedBefore); });
}

// Looks at what the card touches now instead of the recorded overlaps, and closes only those that
// were closed before; a card that had been open stays face up, though greyed.
void GameBoard::CoverCardsAgain(const Card& card, const CardList& closedBefore) {
    float delay = 0;
    for (const Ref<Card>& covered : GetTouchingCards(card)) {
        if (covered->OnFlyAction || IsCardAvailable(*covered)) continue;
        covered->UpperCard = false;
        covered->SetUnavailableColor();
        if (!Utility::Contains(closedBefore, covered)) continue;
        DelayedCall(*covered, delay, [covered] {
            // Checked again because the card may have been uncovered during the delay. A card
            // still turning face up counts as open.
            if (!covered->UpperCard && (covered->Opened || covered->OnOpenAction)) covered->CloseCard();
        });
        // Grows only for cards that close, so three of them turn at 0, 0.05 and 0.1 s, without
        // gaps for the others.
        delay += kCloseInterval;
    }
}

// --- The button ---

void GameBoard::SetUndoButtonActive(bool isActive, UndoButtonMotion motion) {
    const bool needTween = motion.needTween;
    // Only showing is refused while undo is disabled; hiding still works.
    if (isActive && !_undoEnabled) return;
    // The new state is stored even when nothing else happens. A call without a tween goes on
    // regardless, to force the button into place.
    if (std::exchange(_undoButtonShown, isActive) == isActive && needTween) return;

    Node& button = _buttonUndo->GetNode();
    const float y = isActive ? _undoButtonInitPos.y : -_gameBottomHud->Size().y;
    // Shared by both ways, so a jump and a finished slide end in the same state.
    const auto arrive = [this, isActive, y] {
        _buttonUndo->GetNode().SetLocalY(y);
        _buttonUndo->GetNode().SetActive(isActive);
        _buttonUndo->SetInteractive(isActive);
    };
    CancelTweens(button);
    if (!needTween) return arrive();

    // Active during the slide so that hiding can be seen too, but deaf to taps until it arrives.
    button.SetActive(true);
    _buttonUndo->SetInteractive(false);
    if (isActive) _undoCountView->SetPriceBackPos();
    TweenMoveLocalY(button, y, kButtonSlideTime).WithEase(Ease::InCubic).OnComplete(*this, arrive);
}

void GameBoard::HideUndoButton() {
    Node& button = _buttonUndo->GetNode();
    CancelTweens(button);
    // A button 100 high ends at -70 - 100 = -170. _undoButtonShown is left as it was.
    TweenMoveLocalY(button, kWonUndoButtonDrop - button.Size().y, kButtonSlideTime).WithEase(Ease::InCubic);
}

void GameBoard::HideUndoButtonAfterLastUndo() {
    if (!Tutorials()->IsPlaying("missed_move")) return SetUndoButtonActive(false, {.needTween = true});
    // The player sees the button that they were shown at work before it goes.
    _buttonUndo->SetInteractive(false);
    DelayedCall(Level(), kTutorialButtonDelay, [this] {
        _buttonUndo->SetInteractive(true);
        // A move made during the delay adds a record, and then the button has to stay.
        if (_undoController.UndoCardsCount() == 0) SetUndoButtonActive(false, {.needTween = true});
    });
}

}  // namespace lake
