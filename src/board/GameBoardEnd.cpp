/*
 * Ends a level in one of three ways: pays out a win, sweeps the cards away after a loss, or hands
 * the screen back to the menu. A win goes from CheckWinState through StartWin, which settles the
 * profile first and then lets OpenWinDialog turn the remaining deck into coins and clear the HUD.
 * Leaving goes through StartMenuMode, which ends in OnCompleteStartMenuMode at once or after the
 * HUD has slid out. _boardState guards the payout, and _wasMoveCardsBehindBoardOnLoseLevel keeps
 * two sweeps from overlapping.
 */
#include <algorithm>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "core/services/AnalyticsRealization.h"
#include "live/battlepass/BattlePassBox.h"
#include "live/common/LiveEvents.h"
#include "live/tipsrush/TipsRush.h"
#include "meta/hub/MenuBoard.h"
#include "platform/animation/Animator.h"
#include "platform/render/Capture.h"
#include "platform/scene/Node.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

/// Time for a card on its way to the closed pile to get there.
constexpr float kArrivingCardDelay = 1.5f;
/// The open card and the end-turn button stay this long after the win.
constexpr float kLingerTime = 0.5f;

constexpr float kSweepTime = 1.5f;
constexpr float kFastSweepTime = 0.8f;
constexpr float kSweepInterval = 0.05f;

/// Lets the menu finish its hand-over before it is called back.
constexpr float kAbandonDelay = 0.5f;

// Sends the card straight out from the parent's origin; a card lying exactly there has no
// direction to normalise, so it goes up. The distance is one game width in world units: with a
// width of 1000 and a parent scaled by 0.5 it is 2000 local units.
void SweepAway(Card& card, float time, float delay) {
    card.MoveCardBehindBoardOnLoseLevel();
    Node& node = card.GetNode();
    const Vec2 from = node.LocalPosition();
    const Vec2 direction = from == Vec2() ? Vec2(0, 1) : Normalized(from);
    const float distance = static_cast<float>(Settings().GameWidth) / node.Parent()->WorldScale().y;
    TweenMoveLocal(node, from + direction * distance, time).After(delay).OnStart(card, [swept = Ref(card)] {
        swept->Anim().SetTrigger(swept->Opened ? "lose_board_opened" : "lose_board_closed");
    });
    // With a time of 1.5 the fade starts 0.375 s into the move and lasts 0.5 s, so the card is
    // invisible before it stops.
    TweenAlpha(card.GetGroup(), 0, time / 3).After(time / 4 + delay);
}

/// The coins, or else the booster itself when it came out of the stock.
void RefundStartBooster(ItemViewType type, bool& chosen, int& cost) {
    // Both exchanges clear what they read, so a second call refunds nothing. A booster that cost
    // nothing under unlimited time gives nothing back.
    if (!std::exchange(chosen, false)) return;
    if (cost == 0 && Profile().GetUnlimBoosterTime(type) <= 0) Profile().SetItemCountByType(type, 1);
    Profile().IncCoinsCount(std::exchange(cost, 0), true);
}

}  // namespace

// --- Winning ---

int GameBoard::GetCountValidCard() const {
    return static_cast<int>(
        std::ranges::count_if(_allCards, [](const Ref<Card>& card) { return card->Type != CardTypes::Adding; }));
}

// Cards about to be unlocked count as gone here but not in GetCountValidCard, so this can be false
// shortly before the win condition holds.
bool GameBoard::IsInPlayWithCardsLeft() const {
    return IsInPlay() && std::ranges::any_of(_allCards, [](const Ref<Card>& card) {
               return card->Type != CardTypes::Adding && !card->WillBeUnlocked;
           });
}

void GameBoard::CheckNeedBlockInputBeforeWin() const {
    if (IsBeforeWin()) SceneBoard()->SetLayersBlocked(true);
}

void GameBoard::CheckWinState() {
    if (GetCountValidCard() > 0 || !IsInPlay()) return;
    if (_boardState == GameBoardState::LevelTest) return CheckNeedEndLevelTest(true);
    // An open lose dialog holds the win back; the flag records that it is owed.
    _winAwaitsDialog = Dialogs().GetDialogByType(DialogType::Lose) != nullptr;
    if (!_winAwaitsDialog) StartWin();
}

void GameBoard::StartWin() {
    // Without this guard a repeated call would pay the rewards and advance the level again.
    if (_boardState == GameBoardState::Win) return;
    _boardState = GameBoardState::Win;

    User& user = Profile();
    AnalyticsRealization::EndProgressionEvent(user.CurrentLevelXml, true);
    _levelReward.FromDeckCardsCoins = _deck->GetCountConvertedCoinsForRemainingCard();
    user.IncCoinsCount(_levelReward.StartLevelCoins, false);
    user.IncCoinsCount(_levelReward.LevelCollectedCoins, false);
    user.IncCoinsCount(_levelReward.FromDeckCardsCoins, false);
    user.IncStarsCount(_levelReward.Stars, false);
    user.CalculateGameResult(true);
    AddProgressForTipsRushIfNeed(true);
    AddProgressFromBattlePassIfNeed();
    // A cheated win is paid like any other but leaves the player on the same level.
    if (!FromCheat) {
        user.IncLevelId();
        user.IncLevelXml();
    }
    OpenWinDialog();
}

void GameBoard::AddProgressForTipsRushIfNeed(bool needCalculateCollectedCoins) const {
    CurrentTipsRush().CalculateAndAddRequiredProgress(needCalculateCollectedCoins ? _levelReward.LevelCollectedCoins
                                                                                  : _levelReward.StartLevelCoins);
}

void GameBoard::AddProgressFromBattlePassIfNeed() const {
    if (Profile().GetBattlePassInfo()._remainingActiveTime > 0) _battlePassBox->OnWin();
}

void GameBoard::StartFlyBattlePassKey(Node& key, bool needDouble) {
    _battlePassBox->AddKey(key, needDouble);
}

void GameBoard::OpenWinDialog() {
    if (_optionsShown) CloseOptions();
    // A card in flight must land before the deck is converted, hence the extra 1.5 s; the returned
    // time is passed on to the win dialog.
    const float conversionTime = StartFromDeckCardToCoins(_deck->CheckFlyCard() ? kArrivingCardDelay : 0);
    Dialogs().StartDialog(DialogType::Win, conversionTime);

    HideAndRemoveLimiters();
    HideTopHud(0, true);
    HideOpenedDeckCard(kLingerTime);
    HideJokerButton();
    HideUndoButton();
    _deck->HideEndTurnButton({.smoothly = true}, kLingerTime);
}

float GameBoard::StartFromDeckCardToCoins(float delay) {
    return _deck->LaunchConvertToCoinsAnimation(delay);
}

// --- Losing ---

void GameBoard::MoveCardsBehindBoardOnLoseLevel(Callback<> onComplete, bool highSpeed) {
    PlaySound("lose_level");
    // A call during a running sweep only replays the sound; its onComplete is not kept.
    if (std::exchange(_wasMoveCardsBehindBoardOnLoseLevel, true)) return;
    _levelLost = true;

    const float time = highSpeed ? kFastSweepTime : kSweepTime;
    float delay = 0;
    float endTime = 0;
    TellEveryCard([&](Card& card) {
        SweepAway(card, time, delay);
        // The last card's end is what counts: of ten cards at normal speed, the last starts at
        // 0.45 s and finishes at 1.95 s.
        endTime = delay + time;
        delay += kSweepInterval;
    });
    for (const Ref<CardLocker>& locker : _allLockers) locker->Hide(true);

    SceneBoard()->SetLayersBlocked(true);
    DelayedCall(Level(), endTime, [this, onComplete = std::move(onComplete)] {
        // Flag and input lock are cleared before the callback, which may therefore start another
        // sweep or block the layers itself.
        _wasMoveCardsBehindBoardOnLoseLevel = false;
        SceneBoard()->SetLayersBlocked(false);
        onComplete();
    });
}

// --- Leaving ---

void GameBoard::AbandonUnreadableLevel() {
    _boardState = GameBoardState::Lose;
    // The exchange zeroes the cost, so the launch is paid back once.
    Profile().IncCoinsCount(std::exchange(PaidLaunchCost, 0), true);
    RefundStartBooster(ItemViewType::StartMagnet, NeedMagnetOnStart, MagnetCost);
    RefundStartBooster(ItemViewType::StartRocket, NeedRocketOnStart, RocketCost);
    RefundStartBooster(ItemViewType::StartShield, NeedShieldOnStart, ShieldCost);
    DelayedCall(Level(), kAbandonDelay, [this] { StartMenuMode({.hideGameHud = true}); });
}

void GameBoard::StartMenuMode(const MenuModeOptions& options) {
    HideAndRemoveLimiters();
    _interfaceLayerCG->Interactive = false;
    Menu()->SetBackFadeActive(false, 0.8f, 0.25f);
    Menu()->NeedStarFlyAction = options.needStarFlyAction;
    ReleaseUnusedResources();
    if (!options.hideGameHud) return OnCompleteStartMenuMode();
    HideGameHud(0, {*this, [this] { OnCompleteStartMenuMode(); }});
}

void GameBoard::OnCompleteStartMenuMode() {
    SetEnabled(false);
    Menu()->SetEnabled(true);
    Menu()->ShowHud();
    _deck->ResetJokerPos();
}

}  // namespace lake
