/*
 * Renames the parent card by one value for a counted move or draw, and renames it back on undo.
 * The two event methods answer whether the card stepped, and MakeUndo turns it back only when its
 * notice says that it did.
 */
#include "board/markers/UpDownMarker.h"

#include "board/GameBoard.h"
#include "board/markers/MarkerRules.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"

namespace lake {

void UpDownMarker::Bind(Bindings& bindings) {
    bindings.Link("dummy", _dummy);
}

void UpDownMarker::Init() {
    const bool isUp = ParentCard->Type == CardTypes::Up;
    _animatorMarker = Instantiate<Animator>(
        isUp ? "Prefabs/CardLockers/Markers/UpDown/Up" : "Prefabs/CardLockers/Markers/UpDown/Down", *_dummy);
}

void UpDownMarker::EnableMarker() {
    _animatorMarker->SetTrigger("show");
}

void UpDownMarker::DisableMarker() {
    _animatorMarker->SetTrigger("hiden");
}

bool UpDownMarker::CardFlewOnTheGameBord(Card& /*card*/) {
    // While the magnet acts, the card neither steps nor reports a step.
    return !LevelBoard()->ActionMagnet && StepForward();
}

bool UpDownMarker::ChangedCardInDeck() {
    return StepForward();
}

void UpDownMarker::MakeUndo(const UndoNotice& undo) {
    if (undo.stepped) StepBack();
}

bool UpDownMarker::StepForward() {
    if (!ParentCard->Opened) return false;
    Step(true);
    return true;
}

void UpDownMarker::StepBack() {
    Step(false);
}

void UpDownMarker::Step(bool forward) {
    Card& card = *ParentCard;
    // The equality picks the direction: an Up card goes up on a step forward and down on a step
    // back, and any other type the reverse.
    card.Name = StepCardName(card.Name, forward == (card.Type == CardTypes::Up));
    // The name has already changed here, so an undo also reaches a face-down card; just the
    // picture and the animation are left out.
    if (!card.Opened) return;
    card.ChangeOpenedCardImage();
    _animatorMarker->SetTrigger("step");
}

bool UpDownMarker::MakeClickOnMarker() {
    if (!LevelBoard()->IsCardCanFlyToDeck(*ParentCard)) return false;
    LevelBoard()->FlyCardAction(*ParentCard);
    return true;
}

}  // namespace lake
