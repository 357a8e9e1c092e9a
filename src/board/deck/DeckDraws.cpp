/*
 * Turns a press on the closed pile into a draw and chooses the face that the card will show.
 * CheckClickOnDeck filters the press, and ChangeDeckCard settles the face, records the undo step,
 * moves the card to the open pile and starts its turn. `_changeDeckCardCompleted` stays false from
 * there until OnChangeDeckCardCompleted, so two draws can't overlap.
 */
#include <algorithm>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "tutorial/TutorialDialog.h"

namespace lake {

namespace {

/// A forced face aims at colour cards and at cards of one value.
bool IsAvailableSuitForCheckMatchCards(const Ref<Card>& card) {
    return card->IsColorCard() || std::ranges::find(kCardValues, card->GetCardValue()) != kCardValues.end();
}

}  // namespace

// --- Faces ---

std::string Deck::ExchangeToTrueCard(const Card& card, std::string_view value) {
    // The new face is taken before the old one goes back, or the card could be given its own face
    // again.
    std::string face =
        _faces.TakeFirst([&](const std::string& name) { return MatchCardsName(value, ValueOfName(name)); });
    _faces.PutBack(card.Name);
    return face;
}

bool Deck::IsTrueCard(const Card& card) const {
    return std::ranges::any_of(_board->FindUpperCards(), [&](const Ref<Card>& upper) {
        return MatchCardsName(card.GetCardValue(), upper->GetCardValue());
    });
}

std::string Deck::GetTrueCardImgName() {
    CardList targets = _board->FindUpperCards();
    std::erase_if(targets, std::not_fn(IsAvailableSuitForCheckMatchCards));
    // With no card to aim at, for example on an empty board, any face will do.
    if (targets.empty()) return _faces.Take();
    return _faces.TakeFirst([&](const std::string& name) {
        return std::ranges::any_of(targets, [&](const Ref<Card>& target) { return PlaysOn(target->Name, name); });
    });
}

void Deck::ChooseFace(Card& card, bool needCheckTrueCard) {
    if (!_forceDeckCardNames.empty()) {
        // An empty entry leaves the card its dealt face but still uses up one draw of the list.
        if (!_forceDeckCardNames.front().empty()) card.Name = _forceDeckCardNames.front();
        _forceDeckCardNames.pop_front();
        // Undo must turn a forced joker back onto the pile, not send it to the joker button.
        if (card.IsJoker()) card.FromCombo = true;
        return;
    }

    const Card* open = OpenedDeckCard();
    // Keeps a drawn card from repeating the open card's value: a seven due to land on a seven gets
    // another value. Jokers and cards that undo put back are exempt.
    if (open && !card.IsJoker() && !card.FromUndo && card.GetCardValue() == open->GetCardValue()) {
        card.Name = _faces.TakeOtherThan(open->GetCardValue());
    }
    if (!card.IsJoker() && !IsTrueCard(card)) {
        // From a count of 3, two draws that don't play lower it to 2 and 1 and keep their faces;
        // the third brings it to 0 and gets a playable one. Cards from undo don't lower the count.
        if (!needCheckTrueCard && (card.FromUndo || --_countToForceTrueCard > 0)) return;
        card.Name = GetTrueCardImgName();
    }
    // Reached by jokers, by cards that play anyway and by forced ones, so each of them starts the
    // count afresh.
    _countToForceTrueCard = Profile().CountMoveToForceTrueCard(nullptr, _board->IsLevelTesterRunning());
}

// --- Draws ---

bool Deck::TakesPresses() const {
    if (Dialogs().IsHaveActiveDialog()) return false;
    if (Dialogs().GetDialogByType(DialogType::Tutorial) && !ChangeDeckOnlyByClickingOnTopCard) return false;
    return TakesActions() && !OnAddCardsAction && _wasShownDeck && !_enableLockDeck;
}

void Deck::CheckClickOnDeck() {
    if (!Input::PointerWentDown() || !GetNode().Contains(Input::PointerPosition()) || !TakesPresses()) return;
    // Taken before the draw, since afterwards GetUpperCard would name the next card.
    const Node* top = GetUpperCard();
    if (!top || IgnoreLeftTime > 0) return;
    if (ChangeDeckOnlyByClickingOnTopCard && !Utility::CheckClickMouseOnObject(*top)) return;
    // One press on the top card meets the tutorial's demand. TakesPresses has read the flag by
    // now, as it lets a press through a tutorial dialog only while the flag is set.
    ChangeDeckOnlyByClickingOnTopCard = false;
    ChangeDeckCard(kPlayersDraw);
    TutorialDialog::ReportTapOn(*top);
}

void Deck::ChangeDeckCard(const DrawOptions& options) {
    if (_board->ActionMagnet || _deckCards.empty() || !_changeDeckCardCompleted) return;
    Card& card = *_deckCards.back();
    if (card.OnFlyAction) return;

    // Set after the last refusal; set any earlier, a refused draw would leave the pile blocked.
    _changeDeckCardCompleted = false;
    // Must come before the open card changes, because the missed moves are those onto the present
    // one.
    if (options.needCheckAvailableMove) _board->CheckAvailableMoves();
    CardList stepped;
    if (options.needSaveForUndo) stepped = _board->OnChangeDeckCard();
    ChooseFace(card, options.needCheckTrueCard);
    if (options.needSaveForUndo) _board->AddDrawToUndo(card, stepped);
    if (!options.skipResetComboBar) _board->ResetCombo();
    _board->DeckLiveShield();
    _board->ResetCurrentComboCount();

    // `card` refers to the card itself and not to its slot in the list, so it stays usable after
    // this.
    std::erase(_deckCards, &card);
    AddCardToOpenedCards(card);
    StartFlip(card);
    RecalcDeckCardPos(true);
    if (_deckCards.empty()) ShowEndTurnButton();
}

void Deck::StartFlip(Card& card) {
    card.StopMotion();
    card.GetNode().SetParent(*_openedCardPos);
    card.EnableShadow();
    if (card.Opened || card.IsJoker()) card.ShowSide(true);

    const Callback<Card&> onTurned{*this, [this](Card& turned) { OnChangeDeckCardCompleted(turned); }};
    const float time = card.IsJoker() ? card.StartChangeDeckCardAnim(onTurned, "joker_in_deck", "joker_in_deck")
                                      : card.StartChangeDeckCardAnim(onTurned, "change_deck_card", "rotate_in_deck");
    // The move takes as long as the turning animation, so both end together.
    TweenMoveLocal(card.GetNode(), {}, time).WithEase(Ease::OutQuad);
}

void Deck::OnChangeDeckCardCompleted(Card& card) {
    card.GetNode().SetLocalPosition({});
    card.SetCardAnim();
    SetLastCardUnactive(card);
    _changeDeckCardCompleted = true;
}

}  // namespace lake
