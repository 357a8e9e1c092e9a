/*
 * Runs one end of a rope between two cards. TieTo switches the marker on and stores its partner
 * and the rope they share; from then on most card events first ask IsHeld and then act on the
 * partner's card too. Landing in the deck goes in two rounds, one for each card, and only the
 * second puts the rope away. Undo walks that back, and the rope shows again once both markers are
 * on.
 */
#include "board/markers/ties/RopeMarker.h"

#include "board/GameBoard.h"
#include "board/markers/MarkerRules.h"
#include "board/markers/ties/RopeBridge.h"
#include "core/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr std::size_t kPairNumberPart = 3;
constexpr float kSteepDrop = 250;
constexpr float kBandFadeTime = 0.2f;
constexpr float kLoseFadeTime = 0.5f;
constexpr float kReturnFadeTime = 0.3f;

}  // namespace

void RopeMarker::Bind(Bindings& bindings) {
    bindings.Link("pointUp", _pointUp);
    bindings.Link("pointDown", _pointDown);
    bindings.Link("band", _band);
}

void RopeMarker::Init() {
    Enabled = false;
    // The pair's number is read out of the card's image name; if none is found, the assertion
    // reports it and the id falls back to 0.
    const std::optional<int> id = NumberInName(ParentCard->ImageStr, kPairNumberPart);
    Utility::myassert(id.has_value(), this);
    _id = id.value_or(0);
}

void RopeMarker::TieTo(RopeMarker& pair, RopeBridge& rope) {
    Enabled = true;
    _pair = pair;
    _ropeBridge = rope;
}

Card* RopeMarker::PairCard() const {
    return _pair ? _pair->ParentCard.Get() : nullptr;
}

Node* RopeMarker::RopeObj() const {
    return _ropeBridge ? &_ropeBridge->GetNode() : nullptr;
}

Node& RopeMarker::RopePoint() const {
    // With the partner's lower point at y 300 and this card's at 0, the gap of 300 exceeds 250, so
    // the upper point is used; a gap of exactly 250 still gives the lower one.
    const bool hangsFarBelow = _pair && _pair->_pointDown->Position().y - _pointDown->Position().y > kSteepDrop;
    return hangsFarBelow ? *_pointUp : *_pointDown;
}

void RopeMarker::ShowBand(bool shown) {
    CancelTweens(_band->GetNode());
    TweenAlpha(*_band, shown ? 1 : 0, kBandFadeTime);
}

void RopeMarker::DestroyRope() {
    if (_ropeBridge) _ropeBridge->Remove();
}

void RopeMarker::SetMaxRenderOrder() {
    if (!_ropeBridge || !_pair) return;
    _ropeBridge->SetRenderOrder(std::max(ParentCard->GetRenderOrder(), PairCard()->GetRenderOrder()));
}

void RopeMarker::RecalculateSortingOrder() {
    if (IsHeld() && _pair->Enabled) SetMaxRenderOrder();
}

bool RopeMarker::IsPossibleChangeColorCardAvailable() const {
    return !IsHeld() || PairCard()->UpperCard;
}

void RopeMarker::ParentCardOpeningCompleted() {
    if (!IsHeld()) return;
    // If the partner is already uncovered, this opening completes the pair and the partner becomes
    // available; if not, this card is shown as unavailable.
    PairCard()->UpperCard ? PairCard()->SetAvailableColor() : ParentCard->SetUnavailableColor();
}

void RopeMarker::ParentCardClosed() {
    if (IsHeld()) PairCard()->SetUnavailableColor();
}

bool RopeMarker::MakeClickOnMarker() {
    return IsHeld() && PairCard()->UpperCard && LevelBoard()->TryToUnlockCardWithTheRope(*ParentCard);
}

void RopeMarker::EnableLockOpenForOverlapCards(bool enable) {
    // The list is emptied before the locks come off, so a repeated call never leaves old locks
    // behind. Cards that are gone by now are skipped.
    for (const auto& card : std::exchange(_lockedCards, {})) {
        if (card) card->OpeningLock = false;
    }
    if (!enable) return;
    _lockedCards = LevelBoard()->GetTouchingCards(*ParentCard);
    for (const auto& card : _lockedCards) card->OpeningLock = true;
}

void RopeMarker::StartFlyIfCardInQueue() {
    if (!Enabled || ParentCard->FlyTween) return;
    // The locks must go before OpenUpperCards, or the cards under this one would still be held
    // face down when it runs.
    EnableLockOpenForOverlapCards(false);
    LevelBoard()->OpenUpperCards({.needDelay = true});
    LevelBoard()->StartAnimationFlyingCardInDeck(*ParentCard);
}

void RopeMarker::ParentCardFlewIntoTheDeck() {
    if (_ropeBridge) _ropeBridge->SetRenderOrder(ParentCard->GetRenderOrder());
}

void RopeMarker::ParentCardFlewCompletedIntoTheDeck() {
    if (!IsHeld()) return;
    // This has to come before the partner is checked: the first card to land finds the partner
    // still on and sends it off, the second finds it off and goes on to hide the rope.
    Enabled = false;
    LevelBoard()->RemoveActiveCardWithRope(*this);
    if (_pair->Enabled) return _pair->StartFlyIfCardInQueue();

    ShowBand(false);
    _pair->ShowBand(false);
    EnableRope(false);
}

void RopeMarker::EnableRope(bool enable) {
    Node* rope = RopeObj();
    if (!rope) return;
    rope->SetActive(enable);
    if (enable) {
        // A rope that is back in use has to leave the list of things to destroy, where hiding it
        // had put it.
        LevelBoard()->RemoveObjectsForDestroyAfterClearBoard(*rope);
    } else {
        LevelBoard()->AddObjectsForDestroyAfterClearBoard(*rope);
    }
}

void RopeMarker::UndoActionCompletedOnParentCard() {
    if (!_pair || !_ropeBridge) return;
    Enabled = true;
    ShowBand(true);
    // With the partner still off, only this card's band returns; the partner's own undo then
    // brings the rope.
    if (!_pair->Enabled) return;

    // The cards came back as the last children, and the rope lies over them.
    RopeObj()->SetSiblingIndex(LevelBoard()->CardLayer().ChildCount());
    EnableRope(true);
    _ropeBridge->ReturnLengthToInitialValue();
    _ropeBridge->SmoothShow(kReturnFadeTime, 0);
}

void RopeMarker::MoveCardBehindBoardOnLoseLevel() {
    // Enabled is cleared as it is read, so a second call doesn't start the fade again.
    if (std::exchange(Enabled, false) && _ropeBridge) _ropeBridge->MoveRopeAlpha(1, 0, kLoseFadeTime, kLoseFadeTime);
}

}  // namespace lake
