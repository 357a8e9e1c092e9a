#include "board/markers/ties/SacrificeMarker.h"

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"

namespace lake {

namespace {

constexpr float kTesterWait = 3;

}  // namespace

void SacrificeMarker::Bind(Bindings& bindings) {
    bindings.Own(_animator);
}

void SacrificeMarker::SetLockState() {
    SetState(true, "show");
}

void SacrificeMarker::SetHiddenState(std::string_view trigger) {
    SetState(false, trigger);
}

void SacrificeMarker::SetState(bool enabled, std::string_view trigger) {
    _unlockTween.Cancel();
    _willBeDisabled = false;
    Enabled = enabled;
    _animator->SetTrigger(trigger);
}

bool SacrificeMarker::MakeClickOnMarker() {
    GameBoard& board = *LevelBoard();
    Deck& deck = board.GetDeck();
    if (!Enabled || _willBeDisabled || !board.IsCardCanFlyToDeck(*ParentCard)) return false;
    // A card that a draw, a joker or an undo is still bringing can't be thrown.
    if (!deck.ChangeDeckCardCompleted() || !deck.Active) return false;

    // The open card may be a rope's second one that hasn't left the board yet.
    board.TrySpeedUpCardFlyingWithRope();
    if (!board.IsInPlay()) return false;

    _willBeDisabled = true;
    const Sacrifice sacrifice{.openDeckCard = deck.OpenedDeckCard(), .wasChangeDeck = deck.CountOpenDeckCard() < 2};
    deck.StartFlyOpenCardToGameBoard(ParentCard->GetNode().Position(), sacrifice.wasChangeDeck,
                                     {*this, [this](Card& thrown) { OnStruck(thrown); }});
    // After the draw that the throw may make, which keeps its own record below this one.
    CardList stepped = board.OnFlyOpenCardToGameBoard();
    board.AddSacrificeToUndo(*ParentCard, sacrifice, std::move(stepped));
    board.DelayLevelTester(kTesterWait);
    return true;
}

void SacrificeMarker::OnStruck(Card& thrown) {
    thrown.Anim().SetTrigger("action_victim");
    _animator->SetTrigger("unlock");
    _unlockTween.Cancel();
    _unlockTween = DelayedCall(*this, Utility::GetAnimLength(_animator.Get(), "unlock"), [this] { Enabled = false; });
}

}  // namespace lake
