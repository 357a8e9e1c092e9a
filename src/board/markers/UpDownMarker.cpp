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

void UpDownMarker::CardFlewOnTheGameBord(Card& /*card*/) {
    if (!LevelBoard()->ActionMagnet) Step(true);
}

void UpDownMarker::ChangedCardInDeck() {
    Step(true);
}

void UpDownMarker::MakeUndo(const UndoNotice& undo) {
    if (!undo.willBeOverlap && !ParentCard->OnFlyAction) Step(false);
}

void UpDownMarker::Step(bool forward) {
    Card& card = *ParentCard;
    if (!card.Opened) return;
    card.Name = StepCardName(card.Name, forward == (card.Type == CardTypes::Up));
    card.ChangeOpenedCardImage();
    _animatorMarker->SetTrigger("step");
}

bool UpDownMarker::MakeClickOnMarker() {
    if (!LevelBoard()->IsCardCanFlyToDeck(*ParentCard)) return false;
    LevelBoard()->FlyCardAction(*ParentCard);
    return true;
}

}  // namespace lake
