/*
 * Takes a level from its start through the deal into play, and clears it again. `StartBoard`
 * builds the level and leaves it in CardPhysics; from there `OnFrame` runs one state's method a
 * frame, and those methods choose the next state until Play or LevelTest is reached. `ClearBoard`
 * must come before another start, as `RestartBoard` does it. Work that has to end with the level
 * is tied to `Level()`, which `ClearBoard` replaces.
 */
#include "board/GameBoard.h"

#include <algorithm>
#include <utility>

#include "board/combo/ComboView.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "core/services/AdsManager.h"
#include "core/ui/buttons/ColorChanger.h"
#include "devtools/LevelTester.h"
#include "levelflow/end/ShowInterstitialCompletedDialog.h"
#include "levelflow/start/ItemCountView.h"
#include "live/battlepass/BattlePassBox.h"
#include "live/tournament/TournamentController.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr int kFixedStepsBeforeStart = 2;
constexpr int kLastLevelWithIdleHint = 3;
constexpr float kDealInterval = 0.04f;
constexpr const char* kAdPlacement = "game_board";

}  // namespace

void GameBoard::Bind(Bindings& bindings) {
    bindings.Link("cardLayer", _cardLayer);
    bindings.Link("openedDeckCardDummy", _openedDeckCardDummy);
    bindings.Link("deck", _deck);
    bindings.Link("battlePassBox", _battlePassBox);
    bindings.Link("comboView", _comboView);
    bindings.Link("interfaceLayerCG", _interfaceLayerCG);
    bindings.TemplatePath("cardTemplate", _cardTemplate);
    bindings.TemplatePath("coinsRewardForCardTemplate", _coinsRewardForCardTemplate);

    bindings.Link("gameTopHud", _gameTopHud);
    bindings.Link("gameBottomHud", _gameBottomHud);
    bindings.Link("settingsBackground", _settingsBackground);
    bindings.Link("buttonOptions", _buttonOptions);
    bindings.Link("buttonMusic", _buttonMusic);
    bindings.Link("buttonSound", _buttonSound);
    bindings.Link("buttonVibration", _buttonVibration);
    bindings.Link("buttonExit", _buttonExit);
    bindings.Link("buttonCheat", _buttonCheat);
    bindings.Link("buttonUndo", _buttonUndo);
    bindings.Link("undoCountView", _undoCountView);
    bindings.Link("colorChangers", _colorChangers);
    bindings.Link("testInfoHud", _testInfoHud);
    bindings.Link("testInfoLabel", _testInfoLabel);

    bindings.Link("startDummyLimiter", _startDummyLimiter);
    bindings.Link("stopDummyLimiter", _stopDummyLimiter);
    bindings.TemplatePath("startLimiterTemplate", _startLimiterTemplate);
    bindings.TemplatePath("stopLimiterTemplate", _stopLimiterTemplate);
}

void GameBoard::OnCreate() {
    HideTopHud(0, false);
    HideBottomHud(0, false);
    InitButtons();
    // Stays off until the board is wanted, because `OnEnable` starts a level at once.
    SetEnabled(false);
}

void GameBoard::OnEnable() {
    StartBoard(0);
    Tournaments()->UpdateTournamentsInfo();
}

void GameBoard::OnDisable() {
    ClearBoard();
}

// --- Starting and clearing ---

void GameBoard::StartBoard(float delay) {
    User& user = Profile();
    _delayBeforeFlyCards = delay;
    Main().ClearSpendInLevelResources();
    ResetLevelState();
    BoardWillBeEnable = false;
    _undoEnabled = true;
    _onBoardCompleted = false;
    _deck->SetStateJoker(true);
    _deck->ResetJokerPos();
    SetStateOptions(true);
    CreateComboController();
    _levelTester = std::make_shared<LevelTester>(*this);
    _testInfoHud->SetActive(false);

    _levelReward = {.StartLevelCoins = Economy().GetLaunchCost(user.StartLevelCoeff(), user.CurrentLevelId),
                    .Stars = 1};
    user.IncCountLaunchGame();
    TryLoadTutorials();
    // Leaves before `PaidLaunchCost` is zeroed, so the price is still known when an unreadable
    // level is abandoned.
    if (!ParseLevelXml()) return AbandonUnreadableLevel();
    PaidLaunchCost = 0;
    // Has to follow the parse, since the render order is worked out from the cards on the field.
    _comboView->Init(*_comboController, GetMaxRenderOrderOnField());
    BuildCardColumns();
    _battlePassBox->Init();
    CheckNeedNextTutorialDialog();

    ShowTopHud(0);
    HideOptionsOnHud(true);
    _pressClosedOptions = false;
    ShowOptionSigns();
    ShowBottomHud(0);
    BlockClickUi(false);
}

void GameBoard::ResetLevelState() {
    RemoveLimiters();
    _boardState = GameBoardState::CardPhysics;
    _interfaceLayerCG->Interactive = true;
    // Makes `OnFrame` wait for the fixed steps again, on a restart as well.
    _updateCount = 0;
    _currentCombo = 0;
    _timeToFocusAvailableMove = kIdleHintTime;
    CurrentUndoUseCount = 0;
    CurrentBuy5CardsUseCount = 0;
    _undoCountView->SetItemCount();
    SetUndoButtonActive(false);
}

void GameBoard::RestartBoard(bool fromCheat, float delay) {
    FromCheat = fromCheat;
    ClearBoard();
    StartBoard(delay);
}

void GameBoard::ClearBoard() {
    // Replacing the owner drops the old level's tweens and calls first, so none of them can run on
    // the pieces destroyed below.
    _level = std::make_unique<Object>();
    _allCards.clear();
    _allLockers.clear();
    m_cardsByColumns.clear();
    _activeCardsWithRope.clear();
    ClearBoosters();
    _deck->ClearDeck();
    // The list is emptied before the walk, so a piece that takes itself off it while it is
    // destroyed can't upset the loop. A piece that has gone already leaves an empty reference,
    // which is passed over.
    for (const Ref<Node>& piece : std::exchange(_objectsForDestroyAfterClerBoard, {})) {
        if (piece) piece->DestroyImmediately();
    }
    // The layer outlasts the level, so its own tweens have to be stopped here.
    CancelTweens(*_cardLayer);
    for (Node* piece : _cardLayer->Children()) piece->DestroyImmediately();
    _undoController = {};

    // The steps that would have lowered these were dropped with the level.
    _wasMoveCardsBehindBoardOnLoseLevel = false;
    _levelLost = false;
    _winAwaitsDialog = false;
    _runningUndoSteps = 0;
    _undoBlocksTaps = false;
    _returningCovers.clear();
}

void GameBoard::AddObjectsForDestroyAfterClearBoard(Node& obj) {
    // A piece added twice is kept once.
    if (!Utility::Contains(_objectsForDestroyAfterClerBoard, &obj)) _objectsForDestroyAfterClerBoard.emplace_back(obj);
}

void GameBoard::RemoveObjectsForDestroyAfterClearBoard(const Node& obj) {
    std::erase(_objectsForDestroyAfterClerBoard, &obj);
}

bool GameBoard::IsInPlay() const {
    // A lost level is out of play even while the state still says Play.
    return !_levelLost && (_boardState == GameBoardState::Play || _boardState == GameBoardState::LevelTest);
}

int GameBoard::GetCountCardInDeck() const {
    return _deck->CardsCount();
}

// --- The frame ---

void GameBoard::OnFixedStep() {
    // Counts 0, 1, 2 and then stays at 2, which is all that `OnFrame` asks for.
    _updateCount = std::min(_updateCount + 1, kFixedStepsBeforeStart);
}

void GameBoard::UpdateIgnoreLeftTime() {
    // Stops at zero: with 0.02 seconds left, a frame of 0.05 leaves 0 and not -0.03.
    _ignoreLeftTimeForUndo = std::max(_ignoreLeftTimeForUndo - Time::Delta(), 0.f);
}

void GameBoard::OnFrame() {
    // Stands before the early return, so the wait for undo also runs down while the fixed steps
    // are awaited.
    UpdateIgnoreLeftTime();
    if (_updateCount < kFixedStepsBeforeStart) return;

    // A state set in here is acted on in the next frame. Win and Lose have no work of their own.
    switch (_boardState) {
        case GameBoardState::CardPhysics:
            UpdateCardPhysicsState();
            break;
        case GameBoardState::StartFlyCards:
            StartFlyCards();
            break;
        case GameBoardState::IsOnFlyCards:
            UpdateIsOnFlyCardsState();
            break;
        case GameBoardState::Play:
            UpdatePlayState();
            // Asks again because the taps just handled may have ended the level. A player on level
            // 3 still gets the hint, one on level 4 doesn't.
            if (IsInPlay() && Profile().CurrentLevelId <= kLastLevelWithIdleHint) UpdateFocusAvailableMove();
            break;
        case GameBoardState::LevelTest:
            // The copy keeps it alive when its last move starts a level, which replaces it.
            if (IsInPlay()) std::shared_ptr(_levelTester)->Update();
            break;
        default:
            break;
    }
    // After the taps, so that the press that closes the options still finds the board locked.
    UpdateClickFarFromOptions();
}

void GameBoard::UpdateCardPhysicsState() {
    // When a step below raises this, the state stays CardPhysics and the next frame does the whole
    // pass again with fresh columns.
    _needToRecalculateColumnsCards = false;
    // A tall board passes this over; its cards are opened once the deal and the first scroll are
    // done.
    if (!_sliderScreenEnabled) OpenUpperCards({.needSkipOnFly = true, .needOpenImmediate = true});
    BuildCardColumns();
    CheckNeedBoosterOnStart(false);
    HideLockersOnStart();
    if (!_needToRecalculateColumnsCards) _boardState = GameBoardState::StartFlyCards;
}

void GameBoard::SetCardsStartPos() {
    for (const Ref<Card>& card : _allCards) {
        card->StartFlyDir = Random::Shared().Range(0, 2) == 0 ? 1 : -1;
        // The resting place is saved before the card is moved a whole game width aside. With a
        // width of 1000, a card at x 200 waits at 1200 or at -800.
        card->PosToFlyOnStart = card->GetNode().Position();
        card->GetNode().SetGlobalX(card->PosToFlyOnStart.x +
                                   static_cast<float>(card->StartFlyDir * Settings().GameWidth));
    }
}

void GameBoard::StartFlyCards() {
    // Must come before the sort, which reads the places saved here.
    SetCardsStartPos();
    PlaySoundStartBoard();

    // Sorts a copy, because `_allCards` has to keep its order from lowest to topmost. Cards at the
    // same height keep that order among themselves.
    CardList highestFirst = _allCards;
    std::ranges::stable_sort(highestFirst, std::greater(),
                             [](const Ref<Card>& card) { return card->PosToFlyOnStart.y; });
    // The delay serves one deal only. With 0.5 the first three cards set off at 0.5, 0.54 and 0.58
    // seconds.
    float delay = std::exchange(_delayBeforeFlyCards, 0);
    for (const Ref<Card>& card : highestFirst) {
        card->SetCardVisible(true);
        card->StartBoardFly(delay);
        delay += kDealInterval;
    }
    ShowRopeIfNeed();
    _boardState = GameBoardState::IsOnFlyCards;
}

void GameBoard::UpdateIsOnFlyCardsState() {
    if (std::ranges::any_of(_allCards, [](const Ref<Card>& card) { return card->OnFlyAction; })) return;
    // This method runs every frame until the layer has settled, so the flag sees to it that the
    // scroll is started once.
    if (_sliderScreenEnabled && !std::exchange(_moveCardLayerAfterFlyCard, true)) {
        const bool scrolls = MoveCardsLayerToBottomCard({Level(), [this] { OnFirstScrollCompleted(); }}, true);
        // No callback comes when the cards lie in the band already, so the steps that follow a
        // scroll are taken here.
        if (!scrolls) {
            OnFirstScrollCompleted();
            UpdateCardAfterMoveCardLayer();
            CheckNeedMagnetAction();
        }
    }
    if (!_moveCardLayerCompleted) return;

    _boardState = IsLevelTesterRunning() ? GameBoardState::LevelTest : GameBoardState::Play;
    if (!IsLevelTesterRunning()) {
        ShowLockersOnStart();
        ShowShieldUnlessQueued();
    }
    // On a tall board `OnFirstScrollCompleted` has shown the deck already.
    if (!_sliderScreenEnabled) _deck->PlayShowDeckAnimation(!ActionMagnet);
    ShowInterstitialIfNeed();
    OpenUpperCards({.needSkipOnFly = true, .needDelay = true});
    TellEveryCard([](Card& card) { card.OnAllCardStartFlyCardCompleted(); });
}

void GameBoard::OnFirstScrollCompleted() {
    _deck->PlayShowDeckAnimation(true);
    // Made pending first, since the next call opens only the pending tutorial.
    CheckNeedTutorialByName("slider_screen");
    TryCreateTutorial();
}

void GameBoard::ShowInterstitialIfNeed() {
    if (IsLevelTesterRunning() || Dialogs().CountDialogs() > 0 || _currentTutorialDlgInfo) return;
    // Counted before the checks, so a request counts even when no ad is due or available; one
    // turned away by the line above doesn't.
    Profile().IncrCountRequestsInterstitial();
    if (!Profile().CheckNeedShowInterstitial() || !Ads().InterstitialAdsAvailable()) return;

    const auto reward = [] {
        // Given before the notice is made, so the player keeps the reward even if the dialog can't
        // be created.
        Profile().GiveRewardForShowInterstitial(kAdPlacement);
        auto* notice = Dialogs().CreateDialog<ShowInterstitialCompletedDialog>(DialogType::ShowInterstitialCompleted);
        if (!Utility::myassert(notice != nullptr)) return;
        notice->Init(kAdPlacement);
        notice->Show(kOpenDelay);
    };
    // Tied to the board and not to `Level()`, so clearing the level while the ad runs doesn't drop
    // the reward.
    Ads().StartShowAd(true, {*this, reward}, kAdPlacement);
}

void GameBoard::UpdatePlayState() {
    if (Dialogs().IsHaveActiveDialog() || _levelLost) return;
    // Reached once no dialog is active: a win held back until then is tested now, and the rest of
    // the frame's play is skipped.
    if (std::exchange(_winAwaitsDialog, false)) return CheckWinState();
    _comboController->Update();
    if (!_onBoardCompleted) OnBoardCompleted();
    // One that was chosen while a dialog was still closing has set its locks already, and can't wait for a move.
    if (!ActionMagnet) TryCreateTutorial();
    // The cards are asked first, and the deck gets the press only when `CheckClickOnCard` answers
    // false.
    if (Input::PointerWentDown() && !CheckClickOnCard()) _deck->CheckClickOnDeck();
}

void GameBoard::OnBoardCompleted() {
    // Raised first, so the steps below run once a level, in its first frame of play.
    _onBoardCompleted = true;
    if (_sliderScreenEnabled) ShowLimitersAfterLoadBoard();
    Dialog* tutorial = TryCreateTutorial() ? Dialogs().GetDialogByType(DialogType::Tutorial) : nullptr;
    if (!tutorial) return CreateMagnetWhenReady();
    // The magnet waits until the tutorial has closed. The call is tied to the level, so clearing
    // the board meanwhile drops it.
    tutorial->OnCloseCompleteAction.Add(Level(), [this] { CreateMagnetWhenReady(); });
}

}  // namespace lake
