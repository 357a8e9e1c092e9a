#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/cards/Card.h"
#include "board/cards/CardLocker.h"
#include "board/combo/ComboController.h"
#include "board/level/LevelFile.h"
#include "board/undo/UndoController.h"

namespace lake {

class BattlePassBox;
class Button;
class ColorChanger;
class ComboView;
class Deck;
class ItemCountView;
class LevelTester;
class RopeMarker;
class Text;
class TutorialInfo;

enum class GameBoardState { CardPhysics, StartFlyCards, IsOnFlyCards, Play, Win, Lose, LevelTest };

/// What one level pays when it is won.
struct LevelReward {
    /// The stake.
    int StartLevelCoins = 0;
    int LevelCollectedCoins = 0;
    int FromDeckCardsCoins = 0;
    int Stars = 0;
};

struct FreeCardOptions {
    /// Cards in flight cover it too.
    bool needSkipOnFly = false;
    /// It isn't free while it is turning face up.
    bool needSkipOnOpen = false;
};

struct MenuModeOptions {
    /// The menu flies the level's stars in.
    bool needStarFlyAction = false;
    /// The board's own bars slide away first.
    bool hideGameHud = false;
};

struct BoardDimOptions {
    /// The options' backing stays bright.
    bool exceptOptions = false;
};

struct UndoButtonMotion {
    /// Slides it, and does nothing when it already stands so.
    bool needTween = false;
};

struct MovesCheck {
    /// Only answers; the moves are not pointed out as missed.
    bool onlyCheck = false;
    bool skipJoker = false;
};

struct OpenCardsOptions {
    bool needSaveOpenedCards = false;
    /// Cards in flight cover too.
    bool needSkipOnFly = false;
    /// One after another.
    bool needDelay = false;
    bool needOpenImmediate = false;
};

struct CardFilter {
    /// Only free cards.
    bool skipOverlap = false;
    bool skipToBeUnlocked = false;
};

struct MoveOptions {
    /// Without it the card waits for `StartAnimationFlyingCardInDeck`.
    bool startAnimation = true;
    bool needSaveUndo = true;
};

/// The level board. It lasts as long as the scene; switching the component on starts a level, and switching it off
/// clears it.
class GameBoard final : public Component {
public:
    /// A group of cards and lockers that touch, from the lowest to the topmost.
    using Column = std::vector<Ref<Node>>;

    // --- A level's life (GameBoard.cpp) ---

    /// The menu is about to switch the board on.
    bool BoardWillBeEnable = false;
    /// Started from the developer panel: a win doesn't advance the player.
    bool FromCheat = false;
    /// Every card plays on the open card.
    bool CheatMode = false;
    /// What the player paid to start this level, given back when its file can't be read.
    int PaidLaunchCost = 0;
    int CurrentBuy5CardsUseCount = 0;

    /// `delay` passes before the first card flies in.
    void StartBoard(float delay);
    void RestartBoard(bool fromCheat, float delay);
    void ClearBoard();
    /// For a piece that may not lie on the card layer by then: clearing the board destroys it too.
    void AddObjectsForDestroyAfterClearBoard(Node& obj);
    void RemoveObjectsForDestroyAfterClearBoard(const Node& obj);

    [[nodiscard]] GameBoardState GetGameBoardState() const { return _boardState; }
    void SetGameBoardState(GameBoardState state) { _boardState = state; }
    /// The cards are dealt, and the level is neither won nor lost.
    [[nodiscard]] bool IsInPlay() const;
    [[nodiscard]] LevelReward& GetLevelReward() { return _levelReward; }
    [[nodiscard]] Deck& GetDeck() const { return *_deck; }
    [[nodiscard]] int GetCountCardInDeck() const;
    [[nodiscard]] Node& CardLayer() const { return *_cardLayer; }
    /// The owner for tweens and calls that must not outlast the level: clearing the board drops them.
    [[nodiscard]] const Object& Level() const { return *_level; }

    // --- Winning, losing and leaving (GameBoardEnd.cpp) ---

    /// Wins when nothing but adding cards is left.
    void CheckWinState();
    void StartWin();
    /// Hands the tips rush the coins collected in the level, or else its stake.
    void AddProgressForTipsRushIfNeed(bool needCalculateCollectedCoins) const;
    void AddProgressFromBattlePassIfNeed() const;
    /// Hands a key won on the combo bar to the level's key box, which flies it in and counts it.
    void StartFlyBattlePassKey(Node& key, bool needDouble);
    [[nodiscard]] int GetCountValidCard() const;
    /// In play with a card left to play. Once the last card but the adding cards has left, or is leaving on its own
    /// (an unlocked pair or combination), the win only waits for it, and no button or draw may end, undo or spend
    /// anything on the level meanwhile.
    [[nodiscard]] bool IsInPlayWithCardsLeft() const;
    /// No card and no locker is left.
    [[nodiscard]] bool IsBeforeWin() const { return _allCards.empty() && _allLockers.empty(); }
    /// Sweeps the cards off. From then on neither they nor the piles take a tap.
    void MoveCardsBehindBoardOnLoseLevel(Callback<> onComplete, bool highSpeed);
    void StartMenuMode(const MenuModeOptions& options);
    void OnCompleteStartMenuMode();

    // --- Building a level (GameBoardLevel.cpp) ---

    /// False when the file is missing or unreadable; nothing is built then.
    bool ParseLevelXml();
    /// The number of the level file.
    [[nodiscard]] int CurrentLevelId() const { return _currentLevelId; }
    /// From the lowest to the topmost. Walk a copy where cards may leave meanwhile.
    [[nodiscard]] const CardList& AllCards() const { return _allCards; }
    [[nodiscard]] const std::vector<Ref<CardLocker>>& AllLockers() const { return _allLockers; }
    void BuildCardColumns();
    /// Empty when no column holds the card.
    [[nodiscard]] Column GetCardColumn(const Card& card) const;
    /// 100 above the topmost card.
    [[nodiscard]] int GetMaxRenderOrderOnField() const;
    void SetCardsAndLockersOrderInLayerFromSibling();

    // --- The play rule and the free cards (GameBoardRules.cpp) ---

    [[nodiscard]] bool IsCardCanFlyToDeck(const Card& clickedCard) const;
    [[nodiscard]] bool IsMarkerAvailableToUnlock(const Card& clickedCard) const;
    [[nodiscard]] bool IsRopeAvailableToUnlock(const Card& clickedCard) const;
    /// True too for a card that no rope holds.
    [[nodiscard]] static bool IsRopeAvailable(const Card& clickedCard);
    /// Whether the card is free: nothing lies on it, and it is in sight.
    [[nodiscard]] bool IsCardAvailable(const Card& clickedCard, const FreeCardOptions& options = {}) const;
    /// Whether a card that undo is bringing back will lie on it: such a card covers its place from the start.
    [[nodiscard]] bool IsCoveredOnTheWayBack(const Card& card) const;
    [[nodiscard]] bool IsLockerAvailable(const CardLocker& locker) const;
    [[nodiscard]] CardList GetCardsByType(CardTypes type, const CardFilter& filter = {}) const;
    /// The uncovered cards that no rope holds back. `GetUpperCards` asserts that there are some.
    [[nodiscard]] CardList FindUpperCards() const;
    [[nodiscard]] CardList GetUpperCards() const;
    [[nodiscard]] CardList GetAvailableMoves(bool skipJoker) const;
    /// Whether there is a move; unless `onlyCheck`, the moves are pointed out as missed.
    bool CheckAvailableMoves(const MovesCheck& check = {});
    [[nodiscard]] CardList GetTouchingCards(const Card& card) const;
    /// Every card under it, directly or through others.
    [[nodiscard]] CardList GetCardOverlap(const Card& card) const;
    /// Turns every free card face up.
    CardList OpenUpperCards(const OpenCardsOptions& options);
    void SetCardsColor();

    // --- Taps and moves (GameBoardMoves.cpp) ---

    /// Plays the card onto the open pile.
    void FlyCardAction(Card& card, const MoveOptions& options = {});
    void StartAnimationFlyingCardInDeck(Card& card);
    /// Takes it out of the board's lists; its node stays.
    void RemoveCard(Card& clickedCard);
    /// Removes and destroys a card that leaves without a move, and goes on as `OnCardLeftWithoutMove`.
    void DiscardCard(Card& card);
    /// Opens what is free now, scrolls a tall board that has no card in sight, and tests for the win.
    void OnCardLeftWithoutMove();
    void RemoveCardLocker(CardLocker& locker, bool needDestroy);
    /// In the world.
    [[nodiscard]] Vec2 OpenedCardPos() const;
    [[nodiscard]] int CurrentCombo() const { return _currentCombo; }
    void ResetCurrentComboCount() { _currentCombo = 0; }
    void SetIgnoreLeftTimeForAllCards(float time);
    /// Each tells every card, and answers those whose markers stepped on, for the action's undo record.
    [[nodiscard]] CardList OnChangeDeckCard();
    [[nodiscard]] CardList OnFlyOpenCardToGameBoard();
    void BuyCards();
    /// Sends a new card from that point of the world to the closed pile.
    void AddCardFromAddingCard(Vec2 createPosition, int renderOrder);

    static void PlaySoundClickRightCard();
    static void PlaySoundMissTurn();
    static void PlaySoundCoins();
    static void PlaySoundStartBoard();
    static void PlaySoundClickWrongCard();

    // --- Undo (GameBoardUndo.cpp) ---

    /// The undos of this level that no item paid for; each makes the next one dearer.
    int CurrentUndoUseCount = 0;

    void AddCardToUndo(Card& card, CardPlace cardPlace, CardList overlapCards = {}, int jokerPrice = 0);
    /// A draw from the closed pile, with the cards whose markers it stepped on.
    void AddDrawToUndo(Card& card, const CardList& steppedCards);
    void AddSacrificeToUndo(Card& target, const Sacrifice& sacrifice, CardList steppedCards);
    void OnUndoClick();
    void MakeUndo(const UndoCardInfo& undoCardInfo);
    [[nodiscard]] bool OnUndoAction() const { return _runningUndoSteps > 0; }
    [[nodiscard]] int UndoCount() const { return _undoController.UndoCardsCount(); }
    /// Refuses undo for at least that long.
    void SetIgnoreTimeForUndo(float delta);
    [[nodiscard]] bool UndoEnabled() const { return _undoEnabled; }
    void SetUndoButtonActive(bool isActive, UndoButtonMotion motion = {});

    // --- The HUD and its options (GameBoardHud.cpp) ---

    void ShowTopHud(float delay);
    void HideTopHud(float delay, bool needTween);
    void ShowBottomHud(float delay, Callback<> onComplete = {});
    void HideBottomHud(float delay, bool needTween, Callback<> onComplete = {});
    void HideGameHud(float delay, Callback<> onCompleted);
    void ShowOptionsOnHud();
    void HideOptionsOnHud(bool onStartBoard);
    /// Dims the board and locks its cards, or gives them back.
    void EnableFadeGamboard(bool enable, float time, BoardDimOptions options = {});
    void BlockClickUi(bool needBlock);
    /// The pointer's press closed the open options: what it lets go of spends nothing.
    [[nodiscard]] bool PressClosedOptions() const { return _pressClosedOptions; }

    // --- Tutorials (GameBoardTutorials.cpp) ---

    /// Adds the tutorial of that name to the level's queue, unless it is done or there already.
    void QueueTutorialByName(std::string_view name);
    /// Makes it the pending one; nothing is pending afterwards when the player has done it.
    void CheckNeedTutorialByName(std::string_view name);
    /// Opens the pending tutorial, unless a dialog is open.
    bool TryCreateTutorial();
    /// Opens it now, past the queue. False when the player has done it.
    static bool StartTutorialByName(std::string_view name);
    /// Null when the player has done it.
    static const TutorialInfo* FindTutorial(std::string_view name);
    void CheckNeedCreateTutorialForRocket();

    void EnableOpenCard(bool value);
    void EnableLockDeck(bool value);
    void EnableLockAllCardsOnBoard(bool value, LockOptions options = {});
    void SetStateOptions(bool value);
    void SetStateJoker(bool value);
    void SetStateUndo(bool value);

    // What a tutorial points at; null or empty when it isn't there. A card or a locker is marked as its target.
    [[nodiscard]] Node* OpenCardOfDeck() const;
    [[nodiscard]] Node* GetUndoButton() const;
    [[nodiscard]] Node* GetJokerButton() const;
    [[nodiscard]] Node* GetEndTurnButton() const;
    Node* GetDeckObject();
    Node* GetCardObjectByName(std::string_view name, bool setAvailableColorIfNeed);
    Node* GetCardLockerByType(LockerType type);
    std::vector<Ref<Node>> GetCardMarkerObjectByType(CardTypes type);

    // --- Tall boards (GameBoardScroll.cpp) ---

    [[nodiscard]] bool IsTallBoard() const { return _sliderScreenEnabled; }
    /// Neither the card nor one that lies on it reaches above the band.
    [[nodiscard]] bool CheckCardWithinSightOf(const Card& card) const;
    void ShowLimitersAfterLoadBoard();
    void RemoveLimiters();

    // --- Ropes (markers/ties/GameBoardRopes.cpp) ---

    /// Plays the card and then its partner; false when the rules refuse it.
    bool TryToUnlockCardWithTheRope(Card& card);
    /// Sends off the partners that still wait for their flight.
    void TrySpeedUpCardFlyingWithRope();
    [[nodiscard]] bool IsCardInActiveCardWithRope(const Card& card) const;
    void RemoveActiveCardWithRope(const RopeMarker& marker);

    // --- The combo bar (combo/GameBoardCombo.cpp) ---

    [[nodiscard]] ComboController& GetComboController() const { return *_comboController; }
    [[nodiscard]] ComboView& GetComboView() const { return *_comboView; }
    /// The two things that a draw does: it empties the bar unless the shield holds, and it wears the shield.
    void ResetCombo();
    void DeckLiveShield();
    /// Drops a prize from the bar into the closed pile.
    void AddCardFromComboAction(int prizeId, bool needDoubleCard);
    void SetStateComboBar(bool value);
    [[nodiscard]] Node* GetComboBard() const;
    [[nodiscard]] Node* GetShield() const;

    // --- Start boosters (boosters/) ---

    /// Raised by the level-start dialog, with the coins that were paid; cleared when the booster is placed.
    bool NeedMagnetOnStart = false;
    bool NeedRocketOnStart = false;
    bool NeedShieldOnStart = false;
    int MagnetCost = 0;
    int RocketCost = 0;
    int ShieldCost = 0;
    /// From the choice of the magnet's cards until it has gone.
    bool ActionMagnet = false;

    [[nodiscard]] bool OnFlyRocket() const { return _onFlyRocket; }
    /// Each listener runs once, when a rocket has left the screen.
    Signal<> OnFlyRocketCompleted;

    /// Pulls the magnet's cards onto the open pile, one after another.
    void StartMagnetAction();
    /// The rocket drops to the foot of the board and climbs through it, knocking uncovered cards off.
    void FlyBoosterRocketAction(CardLocker& rocket);

    // --- The level tester (devtools/GameBoardLevelTest.cpp) ---

    /// There is one from the first start of a level on.
    [[nodiscard]] LevelTester& GetLevelTester() const { return *_levelTester; }
    [[nodiscard]] bool IsLevelTesterRunning() const;
    /// A running tester makes no move for at least that long.
    void DelayLevelTester(float seconds) const;
    /// One automatic move: the best card, or else a draw, or else the run is lost.
    void FindCarForLevelTest();
    /// Books the run, and deals the next.
    void CheckNeedEndLevelTest(bool wasWin);
    void ShowTestInfoHud();
    void SetValueForTestInfoLabel(const std::string& value);

private:
    // --- A level's life ---

    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;
    void OnFrame() override;

    /// Back to the first state, with the level's counts at zero.
    void ResetLevelState();
    void UpdateIgnoreLeftTime();
    void UpdateCardPhysicsState();
    void SetCardsStartPos();
    void StartFlyCards();
    void UpdateIsOnFlyCardsState();
    void OnFirstScrollCompleted();
    void ShowInterstitialIfNeed();
    void UpdatePlayState();
    void OnBoardCompleted();

    Ref<Node> _cardLayer;
    Ref<Node> _openedDeckCardDummy;
    Ref<Deck> _deck;
    Ref<BattlePassBox> _battlePassBox;
    Ref<Group> _interfaceLayerCG;
    std::unique_ptr<Object> _level = std::make_unique<Object>();
    std::vector<Ref<Node>> _objectsForDestroyAfterClerBoard;
    GameBoardState _boardState = GameBoardState::StartFlyCards;
    LevelReward _levelReward;
    /// Fixed steps since the level began, while they matter.
    int _updateCount = 0;
    float _delayBeforeFlyCards = 0;
    /// The first frame of play has run.
    bool _onBoardCompleted = false;
    bool _needToRecalculateColumnsCards = false;

    // --- Winning, losing and leaving ---

    void CheckNeedBlockInputBeforeWin() const;
    void OpenWinDialog();
    float StartFromDeckCardToCoins(float delay);
    void AbandonUnreadableLevel();

    bool _wasMoveCardsBehindBoardOnLoseLevel = false;
    bool _levelLost = false;
    /// The last card left while the player was being asked whether to give up.
    bool _winAwaitsDialog = false;

    // --- Building a level ---

    /// The faces that the level file names are on the board, so the closed pile mustn't deal them.
    void RemoveForceCardOfPullDeck(const std::vector<CardFromXmlInfo>& infos);
    void GenerateGameBoardCards(const std::vector<CardFromXmlInfo>& infos);
    void SetDelayPreShowCardMarker();
    void AddCard(const CardFromXmlInfo& info);
    void RemoveCardOfTheColumn(const Node& piece);

    std::string _cardTemplate;
    int _currentLevelId = 0;
    CardList _allCards;
    std::vector<Ref<CardLocker>> _allLockers;
    std::vector<Column> m_cardsByColumns;

    // --- The play rule and the free cards ---

    /// A card at rest that reaches above a tall board's band, and its place among its siblings. A pass over every card
    /// that moves none, reorders none and starts no flight finds them once, rather than asking every card of each one.
    struct CardOutOfSight {
        const Card* card = nullptr;
        int siblingIndex = 0;
    };
    using CardsOutOfSight = std::vector<CardOutOfSight>;

    /// As `IsCardAvailable`, in such a pass.
    [[nodiscard]] bool IsCardAvailableInPass(const Card& card, const FreeCardOptions& options,
                                             const CardsOutOfSight& outOfSight) const;
    /// The card's place in the list; the list's end when it isn't free for a reason other than its sight.
    [[nodiscard]] CardList::const_iterator FindPlaceIfUncovered(const Card& clickedCard,
                                                                const FreeCardOptions& options) const;
    [[nodiscard]] bool IsCoveredByLocker(const BoxCollider& collider) const;
    [[nodiscard]] bool IsCoveredOnTheWayBack(const CardLocker& locker) const;
    [[nodiscard]] std::vector<Ref<CardLocker>> GetLockersUnder(const Card& card) const;

    // --- Taps and moves ---

    /// In the board's order, passing over a card that leaves meanwhile.
    void TellEveryCard(const std::function<void(Card&)>& tell) const;
    /// The same, gathering the cards for which `tell` answered true.
    [[nodiscard]] CardList TellEveryCardWhichStepped(const std::function<bool(Card&)>& tell) const;
    bool CheckClickOnCard();
    Node* GetClickedNearestObj();
    bool ClickOnCard(Card& card);
    bool ClickOnLocker(CardLocker& locker);
    void AddCoinsRewardFromCard();
    void ViewCoinsRewardFromCard(const Card& flyCard, int rewardCount);
    void OnFlyCardAction(Card& card);
    void OnCardLandedInDeck(Card& card);
    void UpdateFocusAvailableMove();
    void StopFocusAllCards();

    std::string _coinsRewardForCardTemplate;
    /// The cards played since the last draw.
    int _currentCombo = 0;
    static constexpr float kIdleHintTime = 3;
    float _timeToFocusAvailableMove = kIdleHintTime;

    // --- Undo ---

    /// Adds how the card and the board stand now, and keeps the record.
    void RecordForUndo(UndoCardInfo record);
    [[nodiscard]] bool CanUndo() const;
    bool PayForUndo();
    void UndoLastRecord();
    void OnUndo(const UndoCardInfo& undoCardInfo);
    void UndoMove(const UndoCardInfo& record);
    void StarActionUndoForCardInBoard(const UndoCardInfo& record);
    void MakeUndoForPairCardRope(const Card& card);
    void OnCardReturned(Card& card, const CardList& closedBefore);
    void CoverCardsAgain(const Card& card, const CardList& closedBefore);
    void UndoDeckStep(const UndoCardInfo& record);
    void UndoSacrifice(const UndoCardInfo& record);
    /// Ends a step of an undo; the deck answers again that much later.
    Callback<> EndOfUndoStep(float deckDelay);
    void HideUndoButtonAfterLastUndo();
    void HideUndoButton();

    Ref<Button> _buttonUndo;
    Ref<ItemCountView> _undoCountView;
    UndoController _undoController;
    Vec2 _undoButtonInitPos{};
    float _ignoreLeftTimeForUndo = 0;
    /// One press may take back two records.
    int _runningUndoSteps = 0;
    /// A move now would part a returning rope card from its partner, or scroll a tall board away under the card.
    bool _undoBlocksTaps = false;
    /// A card that undo is bringing back, and what it will lie on. Until it lands it covers nothing where it flies, so
    /// these count as covered from the start of its way back.
    struct ReturningCover {
        Ref<Card> card;
        CardList cards;
        std::vector<Ref<CardLocker>> lockers;
    };
    std::vector<ReturningCover> _returningCovers;
    bool _undoEnabled = true;
    bool _undoButtonShown = true;

    // --- The HUD and its options ---

    void InitButtons();
    void HideOpenedDeckCard(float delay);
    void HideJokerButton();
    void OnOptionsClick();
    void CloseOptions();
    void AttachOptionsBackground();
    void SwitchOptionButtons(bool on);
    void UpdateClickFarFromOptions();
    [[nodiscard]] bool CheckClickOnSettingsBackground() const;
    void ShowOptionSigns();
    void OnMusicClick();
    void OnSoundClick();
    void OnVibrationClick();
    void OnExitClick();
    void OnCheatClick();

    Ref<Node> _gameTopHud;
    Ref<Node> _gameBottomHud;
    Ref<Image> _settingsBackground;
    Ref<Node> _parentSettingsBackground;
    Ref<Button> _buttonOptions;
    Ref<Button> _buttonMusic;
    Ref<Button> _buttonSound;
    Ref<Button> _buttonVibration;
    Ref<Button> _buttonExit;
    Ref<Button> _buttonCheat;
    std::vector<Ref<ColorChanger>> _colorChangers;
    Tween _attachOptionsBackgroundTween;
    bool _optionsShown = false;
    bool _pressClosedOptions = false;

    // --- Tutorials ---

    void TryLoadTutorials();
    void CheckNeedNextTutorialDialog();
    void InitPrimaryStepsBeforeLoadBoard();
    void CheckNeedShowTutorialIfNotAvailableMoves(bool isAllPatActive);
    static void CheckNeedSetFlagAfterFlyCard(std::string_view cardName);
    [[nodiscard]] bool WillActionAddingCard() const;
    [[nodiscard]] Column TryGetOnlyOneCard(const Card& card) const;

    /// Entries of the catalogue, which outlasts the board: the level's queue, and the one that opens next.
    std::vector<const TutorialInfo*> _tutorialInfos;
    const TutorialInfo* _currentTutorialDlgInfo = nullptr;

    // --- Tall boards ---

    void CheckNeedEnableSliderScreen(Vec2 cardPosition);
    void CreateBoardLimiter();
    void HideAndRemoveLimiters();
    void MoveCardLayer(float yPosition, bool smoothly, Ease ease, float time, Callback<> onCompleted = {});
    void MoveCardsLayerToTopCard();
    [[nodiscard]] bool CheckNeedMoveCardLayer() const;
    /// False when the cards lie in the band already; `onCompleted` isn't called then.
    bool MoveCardsLayerToBottomCard(Callback<> onCompleted = {}, bool afterLoadBoard = false);
    [[nodiscard]] bool IsCardLayerAt(float yPosition) const;
    void UpdateCardAfterMoveCardLayer();
    [[nodiscard]] Card* GetTopCard() const;
    [[nodiscard]] Card* GetBottomCard() const;
    [[nodiscard]] bool IsCardWithinSightOf(const Card& card) const;
    /// As `CheckCardWithinSightOf`, where only `others` may lie on the card out of sight.
    [[nodiscard]] bool IsWithinSightAmong(const Card& card, std::span<const Ref<Card>> others) const;
    /// As `CheckCardWithinSightOf`, in a pass that has found the cards out of sight.
    [[nodiscard]] bool IsWithinSightPast(const Card& card, const CardsOutOfSight& outOfSight) const;
    /// `other` is at rest and out of sight, and lies on the card in front of it.
    [[nodiscard]] bool HidesFromSight(const Card& other, const Card& card) const;
    [[nodiscard]] CardsOutOfSight FindCardsOutOfSight() const;
    void CheckTopCardWithinSightOf();

    Ref<Node> _startDummyLimiter;
    Ref<Node> _stopDummyLimiter;
    std::string _startLimiterTemplate;
    std::string _stopLimiterTemplate;
    Ref<Group> _startLimiter;
    Ref<Group> _stopLimiter;
    /// The band, and the height that the card layer was last sent to, in the world.
    float _topLimitYPosition = -1;
    float _bottomLimitYPosition = -1;
    float _yPositionCardsLayer = 0;
    bool _sliderScreenEnabled = false;
    bool _moveCardLayerAfterFlyCard = false;
    bool _moveCardLayerCompleted = true;

    // --- Ropes ---

    void LinkRopeCardsIfNeed();
    void LinkRopeCards(Card& card1, Card& card2);
    void CheckForDuplicateCardsLinkRope(Card& card1, const Card& card2);
    void ShowRopeIfNeed();
    void AddActiveCardWithRope(RopeMarker& marker);

    /// Of the played rope cards that haven't landed yet.
    std::vector<Ref<RopeMarker>> _activeCardsWithRope;

    // --- The combo bar ---

    void CreateComboController();
    void UndoComboBar(const UndoCardInfo& record);

    Ref<ComboView> _comboView;
    std::unique_ptr<ComboController> _comboController = std::make_unique<ComboController>();

    // --- Start boosters ---

    static constexpr std::string_view kRocketTutorialFlag = "tutorial_rocket_on_board";

    void ClearBoosters();
    void CheckNeedBoosterOnStart(bool afterMagnet);
    /// Clears a booster's choice and reports its price; false when it wasn't chosen.
    static bool TakeStartBooster(const std::string& name, bool& needOnStart, int& cost);
    void HideLockersOnStart();
    void ShowLockersOnStart();
    void CheckNeedShieldBoosterAction();
    void ShowShieldUnlessQueued();
    /// A player who knows the boosters sees them appear one after another.
    [[nodiscard]] static bool CheckNeedQueueForBoosters();
    void CheckNeedShowOtherBoosters();

    void CheckNeedMagnetAction();
    [[nodiscard]] CardList GetAvailableCardsForMagnet() const;
    void SelectCardsForMagnet();
    /// Sees to it that one of the other free cards plays on the magnet's last card.
    void MakeAvailableMovesAfterMagnet(const CardList& cardForMagnet, const CardList& otherAvailableCards);
    /// After the level's first tutorial, or else once the closed pile has been shown.
    void CreateMagnetWhenReady();
    void CreateMagnetIfNeed();
    void EndMagnetAction();

    void CheckNeedAddRocketBooster(bool afterMagnet);
    [[nodiscard]] Card* GetCardForRocketBooster() const;
    [[nodiscard]] static std::string_view GetLockerTemplateByType(LockerType type);
    void LaunchRocket(CardLocker& rocket);
    void UpdateFlyRocket(const CardLocker& rocket);
    void KnockOff(Card& card);
    void BringToFront(Node& piece);

    Ref<Node> _magnet;
    /// In the order in which they fly.
    CardList _neededCardsForMagnet;
    /// Those that lay uncovered when the climb began.
    CardList _neededCardsForRocket;
    bool _showRocketBoosterInQueue = false;
    bool _showShieldBoosterInQueue = false;
    bool _onFlyRocket = false;

    // --- The level tester ---

    [[nodiscard]] float CalculateScore(Card& card, const CardList& upperCards) const;
    [[nodiscard]] int CalculateScoreByDeep(const Card& card) const;
    [[nodiscard]] float CalculateScoreByHeight(const Card& card) const;
    void RestartBoardForLevelTester();

    std::shared_ptr<LevelTester> _levelTester;
    Ref<Node> _testInfoHud;
    Ref<Text> _testInfoLabel;
};

}  // namespace lake
