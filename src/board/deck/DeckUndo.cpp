/*
 * Plays the flights that put a card back when a move is undone: into the deck, onto the open pile
 * or, for a joker, to its button. Each of the three starts its tweens and returns without waiting.
 * The caller's callback runs at the end of the animation, after the card has been settled or
 * destroyed.
 */
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "levelflow/start/ItemCountView.h"
#include "platform/scene/Node.h"

namespace lake {

namespace {

constexpr float kReturnTime = 0.5f;
constexpr float kJokerShrinkTime = 0.2f;

}  // namespace

void Deck::AddCardFromUndo(Card& undoCard, Callback<> onComplete) {
    HideEndTurnButton({.smoothly = true});
    // The card joins the list before its flight, so that `CardsCount() - 1` below is its own
    // index.
    _deckCards.emplace_back(undoCard);
    undoCard.OnFlyAction = true;
    undoCard.FromUndo = true;
    undoCard.StopMotion();
    // The move below is in local coordinates, so the deck must be the parent by then.
    undoCard.GetNode().SetParent(GetNode());
    RecalcDeckCardPos(true);

    const Callback<> onTurned{*this, [this, card = Ref(undoCard), onComplete = std::move(onComplete)] {
                                  OnUndoCompleted(*card);
                                  onComplete();
                              }};
    // The turning animation gives its length, and the move below takes just as long.
    const float time = undoCard.IsJoker() ? undoCard.StartUndo(onTurned, "undo_joker", "joker_in_deck_undo")
                                          : undoCard.StartUndo(onTurned, "undo", "rotate_in_deck_to_close");
    TweenMoveLocal(undoCard.GetNode(), GetPositionCardInDeckByIndex(CardsCount() - 1), time).WithEase(Ease::OutQuad);
}

void Deck::OnUndoCompleted(Card& card) {
    card.DisableShadow();
    card.SetCardAnim();
    OnCardArrived(card);
}

void Deck::AddCardInOpenCardFromUndo(Card& undocard, Callback<> onComplet) {
    AddCardToOpenedCards(undocard);
    undocard.OnFlyAction = true;
    undocard.GetNode().SetParent(*_openedCardPos);
    // The empty target is the origin of `_openedCardPos`, the parent set just before.
    undocard.FlyTween = TweenMoveLocal(undocard.GetNode(), {}, kReturnTime);
    undocard.FlyTween.OnComplete(*this, [this, card = Ref(undocard), onComplet = std::move(onComplet)] {
        SettleOnOpenPile(*card);
        onComplet();
    });
}

void Deck::StartJokerUndo(Card& jokerCard, Callback<> onComplete) {
    _jokerCountView->SetItemCount();
    jokerCard.StopMotion();
    Node& node = jokerCard.GetNode();
    // Waits 0.5 - 0.2 = 0.3 s, so that the shrinking ends together with the spin and the flight.
    TweenScale(node, 0, kJokerShrinkTime).After(kReturnTime - kJokerShrinkTime);
    Utility::RotationZ(node, 0, 360, kReturnTime);

    const BezierPath path = Utility::BuildFlyCurve(node.Position(), GetJokerButton().Position(), 90, 0.5f);
    TweenAlongPath(node, path, kReturnTime)
        .WithEase(Ease::OutCubic)
        .OnComplete(*this, [joker = Ref(node), onComplete = std::move(onComplete)] {
            joker->Destroy();
            onComplete();
        });
}

}  // namespace lake
