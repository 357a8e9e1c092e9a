/*
 * Wires a card to its scene parts, answers where it lies, decides what a tap does and hands the
 * board's events to its marker. A tap goes to the marker for the kinds that need one, and
 * otherwise to the board, which rules on whether the card may fly to the deck. The marker exists
 * only once `CreateCardMarkerIfNeed` has made it; until then the relays do nothing, and those with
 * an answer give false.
 */
#include "board/cards/Card.h"

#include <algorithm>

#include "board/GameBoard.h"
#include "board/markers/CardMarker.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

float HeightOf(const Ref<Node>& node) {
    return node->Position().y;
}

}  // namespace

void Card::Bind(Bindings& bindings) {
    bindings.Link("image", _image);
    bindings.Link("shadowImage", _shadowImage);
    bindings.Link("markerDummyTrans", _markerDummyTrans);
    bindings.Link("dummys", _dummys);
    bindings.Own(_anim);
    bindings.Own(_canvas);
    bindings.Own(_canvasGroup);
    bindings.Own(_collider);
    // The clip raises this during a turn, so the picture changes in step with the motion and not
    // when the turn is ordered.
    bindings.Event("ChangeImageOnOpen", [this] { PassTurningPoint(); });
}

void Card::OnFrame() {
    // The last step may carry it a little below zero, so test it against zero by order and not by
    // equality.
    if (IgnoreLeftTime > 0) IgnoreLeftTime -= Time::Delta();
}

std::string Card::GetCardValue() const {
    // A colour card answers from its type, any other from its name: "queen_hearts" gives "queen".
    if (!IsColorCard()) return ValueOfName(Name);
    return Type == CardTypes::Red ? "red" : "black";
}

// --- Where it lies ---

void Card::DisableBoxColider() {
    _collider->SetEnabled(false);
}

bool Card::IsPointIn() const {
    // A flying card is never hit, even with the pointer over its collider.
    return !OnFlyAction && _collider->Contains(Input::PointerPosition());
}

Vec2 Card::GetTopPositionDummy() const {
    // The board asks this of every card several times in a move: each height is read once, and the first of the
    // highest wins.
    Vec2 top{};
    for (const Ref<Node>& dummy : _dummys) {
        const Vec2 position = dummy->Position();
        // The first corner is taken whatever its height, because `top` starts at zero and would
        // beat corners that all lie below it: heights -3 and -1 must give -1. Without corners the
        // zero point is returned.
        if (&dummy == &_dummys.front() || position.y > top.y) top = position;
    }
    return top;
}

Vec2 Card::GetBottomPositionDummy() const {
    // The empty case is answered first, since the search would then give the end of the list,
    // which can't be read.
    return _dummys.empty() ? Vec2() : (*std::ranges::min_element(_dummys, {}, HeightOf))->Position();
}

int Card::CompareByLocationHeight(const Card& card) const {
    // Only the sign of the difference counts: bottoms at -2 and 1 differ by -3 and give -1, equal
    // ones give 0.
    return static_cast<int>(glm::sign(GetBottomPositionDummy().y - card.GetBottomPositionDummy().y));
}

// --- Taps, boosters and tutorials ---

void Card::SetLockCard(bool value, LockOptions options) {
    // Set before any recolouring, because `SetAvailableColor` reads it and leaves a locked card
    // alone.
    _enabledLockCard = value;
    if (value && options.changeColor) return SetUnavailableColor();
    LevelBoard()->SetCardsColor();
}

void Card::MakeClickOnCard() {
    if (!CardMarkerHelper::CheckNeedCreateMarker(Type)) return MakeClickOnSimpleCard();
    CardMarker* marker = GetCardMarker();
    // A kind that needs a marker but has none ignores the tap without sound or motion.
    if (!marker) return;
    if (!marker->Enabled) return MakeClickOnSimpleCard();
    // The marker acts on the tap inside this condition; its answer then picks between the refusal
    // and the sound.
    if (!marker->MakeClickOnMarker()) return RefuseTap();
    GameBoard::PlaySoundClickRightCard();
}

void Card::MakeClickOnSimpleCard() {
    if (!LevelBoard()->IsCardCanFlyToDeck(*this)) return RefuseTap();
    GameBoard::PlaySoundClickRightCard();
    LevelBoard()->FlyCardAction(*this);
}

void Card::RefuseTap() {
    GameBoard::PlaySoundClickWrongCard();
    StartUnavailableAction();
}

bool Card::CanBeRocket(bool onlyUpper) const {
    // The match is exact: with `onlyUpper` false just the covered cards pass, not the free ones as
    // well.
    return UpperCard == onlyUpper && (Type == CardTypes::Simple || Type == CardTypes::Double) && !IsJoker();
}

bool Card::CanDestroyByRocket() const {
    // Apart from these kinds, jokers and flying cards, every card qualifies, and unlike
    // `CanBeRocket` this doesn't ask whether it is covered.
    constexpr std::array kSpared{CardTypes::Up, CardTypes::Down, CardTypes::Adding, CardTypes::Lock, CardTypes::Key};
    return !OnFlyAction && !IsJoker() && std::ranges::find(kSpared, Type) == kSpared.end();
}

void Card::CheckNeedShowTutorial() const {
    if (Type == CardTypes::Simple) return;
    // The enum value is the index, so the names have to stand in the order of `CardTypes`.
    LevelBoard()->QueueTutorialByName(kCardTypeNames.at(static_cast<std::size_t>(Type)));
}

// --- Its marker ---

void Card::CreateCardMarkerIfNeed() {
    if (!CardMarkerHelper::CheckNeedCreateMarker(Type)) return;
    const std::string_view markerTemplate = CardMarkerHelper::CreateCardMarker(Type);
    // No template means that there is nothing to make, and the card goes on without a marker.
    if (markerTemplate.empty()) return;
    _cardMarkerComponent = Instantiate<CardMarker>(markerTemplate, *_markerDummyTrans);
    if (!Utility::myassert(static_cast<bool>(_cardMarkerComponent), this)) return;
    // The parent comes before `Init`, so that the marker already knows its card there.
    _cardMarkerComponent->ParentCard = this;
    _cardMarkerComponent->Init();
}

void Card::OnAllCardStartFlyCardCompleted() {
    if (CardMarker* marker = GetCardMarker()) marker->OnAllCardStartFlyCompleted();
}

bool Card::CardFlewOnTheGameBord(Card& card) {
    CardMarker* marker = GetCardMarker();
    return marker && marker->CardFlewOnTheGameBord(card);
}

void Card::MoveCardBehindBoardOnLoseLevel() {
    if (CardMarker* marker = GetCardMarker()) marker->MoveCardBehindBoardOnLoseLevel();
}

bool Card::ChangedCardInDeck() {
    CardMarker* marker = GetCardMarker();
    return marker && marker->ChangedCardInDeck();
}

bool Card::FlyOpenCardToGameBoard() {
    CardMarker* marker = GetCardMarker();
    return marker && marker->FlyOpenCardToGameBoard();
}

void Card::UndoActionCompleted() {
    if (CardMarker* marker = GetCardMarker()) marker->UndoActionCompletedOnParentCard();
}

void Card::MakeUndo(const UndoNotice& undo) {
    if (CardMarker* marker = GetCardMarker()) marker->MakeUndo(undo);
}

void Card::CardFlewIntoTheDeck() {
    if (CardMarker* marker = GetCardMarker()) marker->ParentCardFlewIntoTheDeck();
}

void Card::CardFlewCompletedIntoTheDeck() {
    if (CardMarker* marker = GetCardMarker()) marker->ParentCardFlewCompletedIntoTheDeck();
}

}  // namespace lake
