/*
 * Counts a bomb down with each action reported to it and ends the level at zero. The event methods
 * go through `DecrementHealthCount`, whose answer tells the board whether the bomb stepped;
 * `MakeUndo` gives a step back only for those that did. `Explode` sweeps the cards away, and
 * `OnCardsSwept` then ends the test run or opens the retry dialog.
 */
#include "board/markers/BombMarker.h"

#include "board/GameBoard.h"
#include "core/Game.h"
#include "levelflow/start/LevelStartDialog.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

constexpr float kDimTime = 0.3f;
constexpr float kRetryDialogDelay = 0.7f;

void OnCardsSwept() {
    if (LevelBoard()->IsLevelTesterRunning()) return LevelBoard()->CheckNeedEndLevelTest(false);
    LevelBoard()->EnableFadeGamboard(true, kDimTime);
    auto* dialog = Dialogs().StartDialog<LevelStartDialog>(DialogType::LevelStart, kRetryDialogDelay);
    if (!dialog) return;
    dialog->FromGameBoard = true;
    dialog->FromExplosionBomb = true;
}

}  // namespace

void BombMarker::Bind(Bindings& bindings) {
    SacrificeMarker::Bind(bindings);
    bindings.Link("healtCountLabel", _healtCountLabel);
}

void BombMarker::Init() {
    SacrificeMarker::Init();
    SetHealthCount(ParentCard->BombHealthCount);
}

bool BombMarker::CardFlewOnTheGameBord(Card& /*card*/) {
    // The order matters: the countdown has effects, so it must come last, after the reasons not to
    // count.
    return ParentCard->Opened && !LevelBoard()->ActionMagnet && DecrementHealthCount();
}

bool BombMarker::ChangedCardInDeck() {
    return ParentCard->Opened && DecrementHealthCount();
}

void BombMarker::MakeUndo(const UndoNotice& undo) {
    // Its own defusing, and the draw that this made, cost it nothing, and so give nothing back.
    if (undo.stepped) SetHealthCount(_healthCount + 1);
}

void BombMarker::SetHealthCount(int count) {
    _healthCount = count;
    _healtCountLabel->SetText(std::to_string(count));
}

bool BombMarker::DecrementHealthCount() {
    if (!IsTicking()) return false;
    // From 3 it goes to 2 and ticks, from 1 to 0 and explodes. A count of 0 or less also gives 0,
    // so it never turns negative.
    SetHealthCount(std::max(_healthCount, 1) - 1);
    if (_healthCount == 0) {
        Explode();
    } else {
        _animator->SetTrigger("tick");
    }
    return true;
}

void BombMarker::Explode() {
    // Set first, since `IsTicking` is false from here on and no later event can set the bomb off
    // twice.
    _exploded = true;
    _animator->SetTrigger("explosion");
    GameBoard& board = *LevelBoard();
    if (!board.IsLevelTesterRunning()) board.HideBottomHud(0, true);
    board.MoveCardsBehindBoardOnLoseLevel({board.Level(), OnCardsSwept}, false);
}

}  // namespace lake
