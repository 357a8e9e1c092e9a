#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "meta/hub/RewardFlight.h"
#include "meta/hub/SlidingNode.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace lake {

class Animator;
class BattlePass;
class Button;
class ButtonBuildVisual;
class GameReminder;
class GeneratorCoins;
class Group;
class Image;
class OffersController;
class ProgressBar;
class Text;
class TipsRush;
class TutorialInfo;

/// Holds the id of the last location whose reward was taken.
inline constexpr std::string_view kCollectedLocationFlag = "collected_loc_id";

/// How `ShowHud` brings the HUD in.
struct ShowHudOptions {
    float delay = 0;
    /// The game buttons come along unless the next queued tutorial doesn't want them...
    bool needCheckShowGameButton = true;
    /// ...or, without that check, when this says so.
    bool needShowGameButton = true;
    Callback<> onCompleted{};
};

/// Coins go to the coin counter; boosters and free starts go to Play.
enum class RewardTarget { CoinCounter, PlayButton };

/// The screen between levels: the location, the HUD round it, and the models of the live features. It and the level
/// board are enabled in turn.
class MenuBoard final : public Component {
public:
    // --- The live features (MenuBoardIcons.cpp) ---

    /// Null until the player has one.
    [[nodiscard]] GeneratorCoins* GetGeneratorCoins() const { return _generatorCoins.get(); }
    [[nodiscard]] TipsRush* GetTipsRush() const { return _tipsRush.get(); }
    [[nodiscard]] BattlePass* GetBattlePass() const { return _battlePass.get(); }
    [[nodiscard]] OffersController* GetOffersController() const { return _offersController.get(); }

    /// Gives the player a generator, with its first coins ready, once one is due.
    void InitGeneratorCoinsIcon();
    void ShowIfNeedGenerateCoinsIcon(bool smoothly);
    /// For a tutorial to point at: its dialog then opens without a close button. Null without the icon.
    Node* GetGeneratorCoinsButton();
    void RemoveOfferButtons();
    /// Gives a button to each tournament that has none.
    void InitTournamentIcons();
    /// Destroys the buttons whose tournament is gone.
    void CheckNeedRemoveTournamentIcons();

    /// Moves the two icon columns to just under the top HUD.
    void RecalculatePositionsIconsHudDependingOnFilling(bool smoothly);

    // --- The tips rush and the battle pass (MenuBoardEvents.cpp) ---

    /// Each starts its first event, once the player has come far enough.
    void InitTipsRushIcon();
    void InitBattlePassIcon();
    /// Each makes its icon while there is an event to show; a new event is explained first.
    void UpdateVisibleTipsRushIcon();
    void UpdateVisibleBattlePassIcon();

    // --- The HUD (MenuBoardHud.cpp) ---

    /// Slides everything in, and then starts the reward flights that were asked for.
    void ShowHud(const ShowHudOptions& options = {});
    void HideMenuInterface(const Callback<>& onComplete, bool smoothly);
    void ShowGameButtons(float delay, const Callback<>& onComplete = {});
    void HideGameButtons(bool smoothly, float delay = 0, const Callback<>& onCompleted = {});
    /// The dark layer over the location: on at once, or off within `time` after `delay`.
    void SetBackFadeActive(bool isActive, float time = 0, float delay = 0);

    /// Shown, or on its way in.
    [[nodiscard]] bool HudShown() const { return _hudShown; }
    [[nodiscard]] bool GameButtonsShown() const { return _gameButtonsShown; }
    /// Neither on its way in nor out.
    [[nodiscard]] bool StayHud() const { return _stayHud; }

    [[nodiscard]] Node& InterfaceLayer() const;
    /// Where the map shows a location's replay; it covers the whole menu.
    [[nodiscard]] Node& ViewBuildRoot() const { return *_viewBuildingRoot; }
    [[nodiscard]] Node& HudCoinsObject() const { return *_hudCoinTrans; }
    [[nodiscard]] Vec2 HudCoinsPosition() const;
    [[nodiscard]] Node& PlayButtonObject() const;
    /// Where Play rests, in the world.
    [[nodiscard]] Vec2 PlayButtonStartPos() const { return _playButtonStartPos; }

    // --- Counters and buttons (MenuBoardButtons.cpp) ---

    /// Leaves the menu for the level.
    void StartGameMode(bool fromCheat);
    void SetCoinsCountLabel(bool needSmoothly);
    void SetStarsCountLabel(bool needSmoothly);
    void SetCurrentLevel();
    void SetBuildButtonVisual();
    /// Starts Play's call for a tap afresh, or stops it.
    void CheckNeedGameReminder();

    /// What a tutorial points at.
    [[nodiscard]] Node* GetOpenStartLevelButton() const;
    [[nodiscard]] Node* GetStartBuildButton() const;

    // --- Tutorials and prompts (MenuBoardPrompts.cpp) ---

    [[nodiscard]] bool NeedShowTutorialDialog() const { return _currentTutorialDialogInfo != nullptr; }

    // --- The location (MenuBoardLocation.cpp) ---

    /// The location was just replayed: the game buttons bring Build in once more...
    bool AfterFinalBuildAction = false;
    /// ...and when they arrive, the next-location button takes its place.
    bool NeedShowLocationCompleteButton = false;

    void SetStateUnlockNextLocButton();
    void CheckNeedShowNexLocButton();
    void SetUnlockNextLocButtonActive(bool isActive);
    void HideBackgroundScreenShot(const Callback<>& onComplete, bool needTween);

    /// The first launch's gust of leaves. Without its art it ends at once.
    void PlayCutScene(Callback<> onCompleted);
    void SpeedUpCutSceneIfNeed();
    void CutSceneCompleted();

    // --- Flights (MenuBoardFlights.cpp) ---

    /// What flies when the HUD has next been shown.
    bool NeedCoinsFlyAction = false;
    bool NeedStarFlyAction = false;
    bool NeedStarFlyTournament = false;

    /// Takes a dialog's reward over, so that the dialog may go, and flies it home above every dialog. There it
    /// shrinks away, the coin counter catches up, the target pulses and `onComplete` runs.
    void StartFlyReward(Node& reward, RewardTarget target, float delay, Callback<> onComplete = {});
    /// The same for a dialog's coin, which lands more slowly.
    void StartFlyCoinsToHud(Node& coinObj, float delay, Callback<> onComplete = {});
    /// One star from the counter to a task that is being paid for.
    void StartFlyStarToQuestObject(Node& starObj, Callback<> onCompleted = {});
    /// Sparks from the pieces of a finished object to the Build button's progress.
    void MoveParticlesAfterBuild(const std::vector<Node*>& rootObjs, bool needFlyParticles);

private:
    // --- Life (MenuBoard.cpp) ---

    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Ref<Group> _interfaceLayerCG;
    Ref<Node> _viewBuildingRoot;
    int _updateCount = 0;
    int _lateUpdateCount = 0;
    bool _needUnfadeScene = true;

    // --- The live features ---

    void CreateLiveFeatures();
    void InitIcons(bool fromAwake);
    void CheckNeedShowIconToHud(bool fromAwake);
    void InitOfferIcons(bool fromAwake);
    /// Each makes the icon from its template as the last of its place; null without the template.
    Node* AddIconInLeftHud(std::string_view templatePath);
    Node* AddIconInRightHud(std::string_view templatePath);
    Node* AddIconInTopHud(std::string_view templatePath);
    Node* AddIcon(std::string_view templatePath, Node& place);
    [[nodiscard]] float IconColumnsY() const;

    void CreateEventModels();
    void CreateTipsRushIcon(bool needShowAnimation);
    void CreateBattlePassIcon();
    [[nodiscard]] bool IsTipsRushIconIdle() const;
    /// The tips, or else the keys.
    void TryStartFlyingEventItem();
    void StartFlyProgressToTipsRushIcon();
    void StartFlyProgressToBattlePassIcon();

    std::shared_ptr<GeneratorCoins> _generatorCoins;
    std::shared_ptr<TipsRush> _tipsRush;
    std::shared_ptr<BattlePass> _battlePass;
    std::shared_ptr<OffersController> _offersController;
    /// Late frames until the icon columns are placed; 0 when they stand.
    int _framesToPlaceIcons = 0;

    // --- The HUD ---

    void ShowHudCompleted();
    /// The tab bar and the game buttons follow the rest by one and two times `stagger`.
    void MoveHudOut(bool smoothly, float stagger);
    void MoveGameButtonsOut(bool smoothly, float delay);
    void ChooseBuildOrNextLocationButton();

    SlidingNode _menuTopHud{SlidingNode::Axis::Y};
    SlidingNode _menuBottomHud{SlidingNode::Axis::Y};
    SlidingNode _iconLeftHud{SlidingNode::Axis::X};
    SlidingNode _iconRightHud{SlidingNode::Axis::X};
    SlidingNode _playSlide{SlidingNode::Axis::X};
    SlidingNode _buildSlide{SlidingNode::Axis::X};
    SlidingNode _nextLocationSlide{SlidingNode::Axis::X};
    Ref<Group> _backFadeCG;
    Vec2 _playButtonStartPos{};
    Vec2 _buildButtonStartPos{};
    bool _hudShown = true;
    bool _gameButtonsShown = true;
    bool _stayHud = true;

    // --- Counters and buttons ---

    /// A label, and the value that it shows or is counting to.
    struct Counter {
        Ref<Text> label;
        int value = 0;
        Tween counting;
    };

    void InitButtons();
    void SetCounter(Counter& counter, int value, bool needSmoothly, std::string (*format)(int));
    void SetBuildProgress(bool needTween);
    void ChangePlayButtonLevelId();
    [[nodiscard]] bool AnswersTaps() const;
    /// Nothing is going on that a dialog or another page would break into.
    [[nodiscard]] bool IsIdle() const;
    void OnPlay();
    void OnBuild();
    void OnStars();
    void OnBuyCoins();
    void OnCompleteStartGameMode();

    Counter _coins;
    Counter _stars;
    Ref<Node> _hudCoinTrans;
    Ref<Node> _hudStarTrans;
    Ref<Button> _buttonPlay;
    Ref<Button> _buttonBuild;
    Ref<Button> _buttonBuyCoins;
    Ref<Button> _buttonStars;
    Ref<Text> _labelCurrentLevel;
    Ref<Text> _labelCurrentLocation;
    Ref<ButtonBuildVisual> _buttonBuildVisual;
    Ref<ProgressBar> _buttonBuildProgress;
    Ref<Text> _buttonBuildProgressLabel;
    Ref<GameReminder> _gameReminder;

    // --- Tutorials and prompts ---

    void LoadTutorialQueue();
    void EnableGeneratorIcon(bool enable);
    void ApplyFirstTutorialSettings();
    [[nodiscard]] bool NextTutorialWantsGameButtons() const;
    /// The next tutorial, the rate dialog and the more-games dialog, each if its time has come.
    void CheckNeedPrompts();
    void OpenDueDialog();
    void CheckNeedSendFirstTutorialStep();

    /// These point into the catalogue, which outlives the scene.
    std::vector<const TutorialInfo*> _tutorialInfos;
    const TutorialInfo* _currentTutorialDialogInfo = nullptr;
    bool _needShowLocationCompleteDlg = false;
    bool _checkNeedSendFirstTutorialStep = true;

    // --- The location ---

    void LoadCurrentLocation();
    [[nodiscard]] static bool IsLocationComplete();
    [[nodiscard]] static bool IsLocationRewardCollected();
    void StartLocationCompleteDialog();
    void SetBackScreenShot();
    void ReplaceBuildByNextLocationButton();
    void OnNextLocation();
    void StartUnlockNextLocAction();
    void OnOpenComingSoonDialog();
    void UnlockNextLocation();
    void CheckNeedNewLocDialog();

    Ref<Node> _background;
    Ref<Node> _currentLocObject;
    Ref<Image> _backScreenShotObj;
    Ref<Button> _buttonUnlockNextLocation;
    Ref<Text> _labelUnlockNextLocation;
    Ref<Animator> _buttonNextLocAnim;
    Ref<Animator> _buttonBuildingAnim;
    /// The wait before the location-complete dialog runs.
    bool _dialogCompletedWillBeShown = false;
    bool _movingToNextLocation = false;
    bool _cutScenePlays = false;
    Ref<Animator> _cutSceneAnimator;
    Ref<Animator> _leavesAnimator;
    Callback<> _cutSceneOnCompleted;

    // --- Flights ---

    void CalculateCountItemsWillBeFlying();
    void TryStartFlyingItem();
    /// Shows one reward of a level in the next slot, flies it and sends the next one after it.
    void StartFlyingItem(std::string_view templatePath, Flight flight);
    void StartFlyStarToHud();
    void StartFlyStarToTournament();
    void OnBuildParticleArrived(Node& particle, bool isFirst);
    [[nodiscard]] Flight FlightToCoinCounter();
    /// A reward or a build particle is still in the air.
    [[nodiscard]] bool CheckFlyingItem() const;
    void CheckAllItemsFlyingCompleted();

    int _countItemsWillBeFlying = 0;
    int _countItemsAlreadyFlying = 0;
    int _countItemsInAir = 0;
    int _countflyParticlesAfterBuild = 0;
};

}  // namespace lake
