/*
 * Turns cards over and keeps `Opened` in step with the picture. An opening runs from `OpenCard`
 * through a delay and a clip to `CardOpeningCompleted`, while the clip's event swaps the picture
 * on the way. `_turnsFaceUp` holds the side that the latest turn aims at, which lets a late event
 * be told from a due one. The changes of side made here end in `ShowSide`, and the marker hears of
 * the start, the completion and the closing.
 */
#include "board/GameBoard.h"
#include "board/cards/Card.h"
#include "board/markers/CardMarker.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"

namespace lake {

namespace {

bool IsLockOrKey(CardTypes type) {
    return type == CardTypes::Lock || type == CardTypes::Key;
}

/// A kind without a face shows the ground that its marker lies on.
SpriteRef FaceOf(const Card& card) {
    const GameResources& resources = GameResources::Instance();
    if (card.Type == CardTypes::Combination) return resources.GetCardBackSpriteByType(CardTypes::Key);
    if (card.Type == CardTypes::Adding || IsLockOrKey(card.Type)) return resources.GetCardBackSpriteByType(card.Type);
    return resources.GetCardSpriteByName(card.Name);
}

SpriteRef BackOf(const Card& card) {
    // This kind looks the same on both sides, so turning it changes only its state.
    return card.Type == CardTypes::Adding ? FaceOf(card) : GameResources::Instance().GetCardBackSprite();
}

}  // namespace

CardList Card::OpenCard(std::string_view cardName, float delay) {
    // A card that is already open reports nothing and starts nothing.
    if (!Utility::myassert(!Opened, this)) return {};
    if (Name.empty()) Name = cardName;
    StartOpen();

    const Ref<GameBoard> board = LevelBoard();
    CardList reported = AfterOpeningSaveToUndoCardsOverlapped ? board->GetTouchingCards(*this) : CardList{this};
    // A locked opening stops here, after the marker has been told and the name given, but before
    // any turn.
    if (OpeningLock) return reported;

    OnOpenAction = true;
    OnCloseAction = false;
    // The tester gets the result within the call, whatever the delay.
    if (board->IsLevelTesterRunning()) {
        CardOpeningCompleted();
        return reported;
    }
    // The same tween holds first the delay and then the wait for the clip, so a single cancel in
    // `CloseCard` stops whichever is pending.
    _openTween = DelayedCall(*this, delay, [this] {
        if (!NeedToLaunchAnimationOpeningCard) return CardOpeningCompleted();
        StartTurn("open", true);
        const float time = Utility::GetAnimLength(_anim.Get(), "rotate_on_place");
        _openTween = DelayedCall(*this, time, [this] { CardOpeningCompleted(); });
    });
    return reported;
}

void Card::OpenCardImmediate() {
    if (IsLockOrKey(Type)) return;
    _anim->Play("card_stay_opened");
    CardOpeningCompleted();
}

void Card::CardOpeningCompleted() {
    // The face goes up before the marker is told, so the marker finds the card open. It also
    // covers openings that ran no clip and so had no event.
    ShowSide(true);
    OnOpenAction = false;
    if (CardMarker* marker = GetCardMarker()) marker->ParentCardOpeningCompleted();
}

void Card::CloseCard() {
    if (WillBeUnlocked || (Type == CardTypes::Adding && Opened)) return;
    _openTween.Cancel();
    OnOpenAction = false;
    // `Opened` stays true until the turn's event, so this marks a closing only when there is a
    // face to turn away; `ShowSide` clears it.
    OnCloseAction = Opened;
    // Set even when no turn starts: a late event of the opening just called off then finds both
    // sides equal and leaves the back up.
    _turnsFaceUp = false;
    if (Opened) StartTurn("close", false);
    SetUnavailableColor();
    CardClosed();
}

void Card::StartOpen() {
    if (CardMarker* marker = GetCardMarker()) marker->ParentCardStartOpen();
}

void Card::CardClosed() {
    if (CardMarker* marker = GetCardMarker()) marker->ParentCardClosed();
}

void Card::StartTurn(std::string_view trigger, bool faceUp) {
    _turnsFaceUp = faceUp;
    _anim->SetTrigger(trigger);
}

void Card::PassTurningPoint() {
    // A turn that is cut short still sends its event, by when the card may be on its way back.
    if (Opened != _turnsFaceUp) ChangeImageOnOpen();
}

void Card::ChangeImageOnOpen() {
    const CardMarker* marker = GetCardMarker();
    // A lock or key with a marker ignores the swap until that marker reports the starting flight
    // completed.
    if (IsLockOrKey(Type) && marker && !marker->AllCardStartFlyCompleted()) return;
    ShowSide(!Opened);
}

void Card::ChangeOpenedCardImage() {
    SetCardImage(FaceOf(*this));
}

void Card::ShowSide(bool faceUp) {
    Opened = faceUp;
    // Kept equal to `Opened`, so an event that arrives after a direct change doesn't flip the card
    // again.
    _turnsFaceUp = faceUp;
    OnCloseAction = false;
    SetCardImage(faceUp ? FaceOf(*this) : BackOf(*this));
}

void Card::SetCardAnim() {
    _anim->ResetTriggers();
    _anim->Play(Opened ? "card_stay_opened" : "card_stay");
}

float Card::StartChangeDeckCardAnim(Callback<Card&> onComplete, std::string_view triggerName,
                                    std::string_view animName) {
    GameBoard::PlaySoundClickRightCard();
    StartTurn(triggerName, true);
    const float time = Utility::GetAnimLength(_anim.Get(), animName);
    DelayedCall(*this, time, [this, onComplete = std::move(onComplete)] {
        // Repeated after the clip, so the card is face up for the callback even if the event
        // didn't swap it.
        ShowSide(true);
        onComplete(*this);
    });
    return time;
}

float Card::StartUndo(Callback<> onComplete, std::string_view triggerName, std::string_view animName) {
    // Back to the resting clip first, so that nothing left of an earlier turn mixes with the undo.
    SetCardAnim();
    // A joker stays face up through an undo; any other card ends face down.
    StartTurn(triggerName, IsJoker());
    const float time = Utility::GetAnimLength(_anim.Get(), animName);
    DelayedCall(*this, time, [this, onComplete = std::move(onComplete)] {
        ShowSide(IsJoker());
        onComplete();
    });
    return time;
}

}  // namespace lake
