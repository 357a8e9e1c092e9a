/*
 * Runs a tutorial from `Init` to `Hide`. `Begin` launches the first step, and from then on
 * `OnLateFrame` drives the dialog: once no transition is running it updates the lifted objects and
 * watches for the tap, which leads through `GoToNextStep` to another `LaunchStep` or to `Close`.
 * `_runningTransitions` counts the texts, panel slides and HUD moves still under way, and `_steps`
 * owns their callbacks. `Close` drops `_steps`, after which `WillBeClosed` is true and `Step` has
 * nothing to return.
 */
#include "tutorial/TutorialDialog.h"

#include <array>
#include <utility>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "core/services/AnalyticsRealization.h"
#include "meta/generator/GeneratorCoins.h"
#include "meta/hub/MenuBoard.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/layout/Canvas.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPanel.h"

namespace lake {

namespace {

constexpr std::string_view kGeneratorTutorial = "generator_coins";
constexpr float kFirstTextDelay = 0.21f;
/// The panel is drawn over the dialog's own dimming.
constexpr int kPanelOverDialog = 2;
/// The tap that ends a tutorial must not also draw a card.
constexpr float kDeckUnlockDelay = 0.2f;

/// Either tutorial of a pair explains both cards.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kTwins{{{"Up", "Down"}, {"Red", "Black"}}};

// Sets the flag before it turns to the twin, which is what ends the recursion: "Up" sets its flag
// and calls for "Down", "Down" sets its own and calls for "Up", and that call returns at the first
// line.
void Retire(std::string_view name) {
    if (Profile().IsHaveFlag(TutorialFlag(name))) return;
    Profile().SetFlag(TutorialFlag(name));
    for (const auto& [first, second] : kTwins) {
        if (name == first) Retire(second);
        if (name == second) Retire(first);
    }
}

}  // namespace

TutorialDialog* TutorialDialog::Playing() {
    auto* dialog = Dialogs().GetDialogByType<TutorialDialog>(DialogType::Tutorial);
    return dialog && !dialog->WillBeClosed() ? dialog : nullptr;
}

void TutorialDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("rootBackground", _rootBackground);
    bindings.Link("rootAdditionalImage", _rootAdditionalImage);
    bindings.Link("skipButton", _skipButton);
    bindings.Value("picturesPath", _picturesPath);
    bindings.TemplatePath("handTemplate", _handTemplate);
}

// --- Starting ---

void TutorialDialog::Init(const TutorialInfo& info) {
    Tutorials()->Init(info);
    if (info.Name == kGeneratorTutorial) {
        // Its first step admires the new hotel, which is done only once.
        if (Profile().IsHaveFlag(kHotelBuiltFlag)) Tutorials()->GoToNextStep();
        // Set after the check, so that the first run starts at step 0 and later runs at step 1.
        Profile().SetFlag(kHotelBuiltFlag);
    }
    Begin();
}

void TutorialDialog::Init(const std::vector<int>& txtId, Callback<> onClose) {
    OnCloseCompleteAction.Add(std::move(onClose));
    OnCloseCompleteAction.Add(*Menu(), [] {
        if (!Menu()->HudShown()) Menu()->ShowHud({.needCheckShowGameButton = false});
    });
    Tutorials()->Init(txtId);
    Begin();
}

void TutorialDialog::Begin() {
    _skipElseActive = true;
    // A copy, since `Close` empties the controller and still reads the closing settings
    // afterwards.
    _tutorialInfo = *Tutorials()->GetTutorialInfo();
    _rootBackground->GetNode().GetOrAdd<Canvas>().SortAt(GetCanvas().Layer, GetCanvas().Order + kPanelOverDialog);
    // `Step` dereferences the current step, so a tutorial without steps has to end before anything
    // below asks for one.
    if (!Tutorials()->CurrentStep()) {
        _leftItsScript = true;
        return TutorialCompleted();
    }
    if (IsStory()) BeginStory();
    ApplyStepLocks();
    LaunchStep(true);
}

void TutorialDialog::OnShowCompleted() {
    Dialog::OnShowCompleted();
    // `Begin` may have closed the dialog already, and `Transition` needs `_steps`.
    if (WillBeClosed()) return;
    ShowPicture(Transition([this] {
        SetPanelAsStepAsks();
        _rootBackground->SetTapLabelShown(Step().NeedSkipByClick);
    }));
}

// --- A step ---

const StepInfo& TutorialDialog::Step() {
    return *Tutorials()->CurrentStep();
}

// Counts at once, not when the callback comes, so the step is held up from this call on. The
// callback has to be called exactly once: without it the step would never settle. If the text and
// the panel both move, the count is 2 and the step waits for the slower one.
Callback<> TutorialDialog::Transition(std::function<void()> then) {
    ++_runningTransitions;
    return {*_steps, [this, then = std::move(then)] {
                // Lowered before `then` runs. If `then` starts transitions of its own, the count
                // rises again within the same call, and no frame sees the step as settled in
                // between.
                --_runningTransitions;
                if (then) then();
            }};
}

bool TutorialDialog::IsStepCompleted() const {
    if (WillBeClosed() || !IsFullShow() || _runningTransitions > 0) return false;
    // A step that waits for an object is not complete until the object has been found and lifted,
    // which is why `UpdatePointer` may dereference it.
    return Step().NeedSkipByClick || Tutorials()->ObjectForInteraction;
}

// Called as soon as the step changes, before the old text has gone, so the board keeps the new
// step's locks during the transition. The joker, undo, combo bar and options wait for
// `LaunchStep`.
void TutorialDialog::ApplyStepLocks() {
    GameBoard& board = *LevelBoard();
    board.EnableLockDeck(Step().NeedLockDeck);
    board.EnableOpenCard(Step().NeedLockOpenCard);
    board.EnableLockAllCardsOnBoard(Step().EnableLockAllCardsOnBoard, {.changeColor = Step().ChangeColorForLockCard});
}

void TutorialDialog::LaunchStep(bool isFirstStep) {
    const StepInfo& step = Step();
    // Asks for the step when it runs, as it may run only after the text has appeared.
    const auto setTapLabel = [this] { _rootBackground->SetTapLabelShown(Step().NeedSkipByClick); };
    if (step.TextId > 0) {
        _rootBackground->ShowText(step.TextId, isFirstStep ? kFirstTextDelay : 0, Transition(setTapLabel));
    } else {
        setTapLabel();
    }

    GameBoard& board = *LevelBoard();
    board.SetStateJoker(step.EnableJoker);
    board.SetStateUndo(step.EnableUndo);
    board.SetStateComboBar(step.EnableComboBar);
    board.SetStateOptions(step.EnableOptions);

    // A step that lifts something dims the screen when it does.
    if (step.EnableFade && step.NeedSkipByClick && step.ObjectForFocus.empty()) Dialogs().SetFadeActive(true);
    SetMenuHud(step.EnableMenuHud, step.EnableGameButton);
    // For the first step `OnShowCompleted` does this, once the dialog itself is on screen.
    if (!isFirstStep) SetPanelAsStepAsks();
}

void TutorialDialog::SetPanelAsStepAsks() {
    _rootBackground->SetShown(Step().EnableDialogBackground, Step().ShiftDialog.y, Transition());
}

void TutorialDialog::SetMenuHud(bool enableHud, bool enableGameButton) {
    // The tap that ends a tutorial of the menu may have started a level.
    if (LevelBoard()->IsEnabled() || LevelBoard()->BoardWillBeEnable) return;
    MenuBoard& menu = *Menu();
    if (!enableHud) {
        // Each branch starts a transition only when something has to change. If the HUD already is
        // as the step wants it, nothing is counted and the step isn't delayed.
        if (menu.HudShown()) menu.HideMenuInterface(Transition(), true);
    } else if (!menu.HudShown()) {
        menu.ShowHud(
            {.needCheckShowGameButton = false, .needShowGameButton = enableGameButton, .onCompleted = Transition()});
    } else if (enableGameButton && !menu.GameButtonsShown()) {
        menu.ShowGameButtons(0, Transition());
    }
}

// Late, so that the board has had the frame's tap under the locks of the step that it was meant for.
void TutorialDialog::OnLateFrame() {
    if (WillBeClosed() || !IsFullShow()) return;
    if (_tutorialInfo.NameBoard == NameBoard::GameBoard && !LevelBoard()->IsInPlay()) {
        // The level has ended under it. Having no flag, it is offered again another time.
        return Close();
    }
    // Until the deck has been shown, this tutorial neither lifts its objects nor takes a tap.
    if (_tutorialInfo.Name == "level_1" && !LevelBoard()->GetDeck().WasShownDeck()) return;
    if (IsStory() && (Input::PointerWentDown() || Input::PointerWentUp())) Menu()->SpeedUpCutSceneIfNeed();

    if (_runningTransitions == 0) UpdateLiftedObjects();
    // Checked afresh, because updating the lifted objects may have changed the step's state.
    if (IsStepCompleted() && !_tapIsReported) UpdatePointer();
}

void TutorialDialog::UpdatePointer() {
    const Node& skipButton = _skipButton->GetNode();
    // A tap on the skip button belongs to that button and must not also continue the step.
    if (skipButton.IsActive() && Utility::CheckClickMouseOnObject(skipButton)) return;

    const bool onPress = Step().MouseClickMode == ModeMouseClick::Down;
    const bool isTap = onPress ? Input::PointerWentDown() : Input::PointerWentUp();
    if (Step().NeedSkipByClick) {
        if (isTap) GoToNextStep();
        return;
    }
    const bool isOnObject = Utility::CheckClickMouseOnObject(*Tutorials()->ObjectForInteraction);
    // Each press decides anew whether it began on the object. In `Up` mode, a press elsewhere that
    // is released on the object is ignored, and so is a press on the object released elsewhere. In
    // `Down` mode the press sets the mark and passes the test below in the same call.
    if (Input::PointerWentDown()) _mouseOverFocusObject = isOnObject;
    if (!isTap || !isOnObject || !_mouseOverFocusObject) return;
    if (onPress) SoftStopFocusOnObjectInteraction();
    WasClickOnObjectForInteraction();
}

// --- From one step to the next ---

void TutorialDialog::GoToNextStep() {
    // The objects go back while the step that lifted them is still the current one.
    ReleaseObjectForInteraction();
    AttachFocusObjectToParent();
    if (_tutorialInfo.Name == kGeneratorTutorial && Profile().IsHaveFlag(kHotelBuiltFlag)) {
        Menu()->InitGeneratorCoinsIcon();
        Menu()->ShowIfNeedGenerateCoinsIcon(true);
    }
    // Reported before the controller moves on, so the number is that of the step being left.
    if (Step().Numberstep > 0) AnalyticsRealization::SetTutorialStep(Step().Numberstep);
    if (!Tutorials()->IsAvailableNextStep()) return TutorialCompleted();

    _timeWithoutObject = 0;
    Tutorials()->GoToNextStep();
    ApplyStepLocks();
    _rootBackground->CancelTapLabelTween();
    if (IsStory()) {
        // Its pictures come and go between the texts, and the label goes with them.
        _rootBackground->SetTapLabelShown(false);
        ChangeStoryStep();
    } else {
        FinishStepChange();
    }
}

void TutorialDialog::FinishStepChange() {
    // A step without a text keeps the former one on the panel, so there is nothing to hide first.
    if (Step().TextId <= 0) return LaunchStep(false);
    _rootBackground->HideText(Transition([this] { LaunchStep(false); }));
}

// --- Ending ---

void TutorialDialog::TutorialCompleted() {
    if (_tutorialInfo.NeedSetFlagAfterClosed) Retire(_tutorialInfo.Name);
    Close();
}

void TutorialDialog::Close() {
    ReleaseObjectForInteraction();
    AttachFocusObjectToParent();
    if (_tutorialInfo.NameBoard == NameBoard::MenuBoard) {
        // May call `Transition`, which dereferences `_steps`, so it has to come before the reset
        // below.
        SetMenuHud(_tutorialInfo.NeedEnableMenuHudAfterClosed, _tutorialInfo.NeedEnableGameButtonAfterClosed);
    } else {
        RestoreLevelBoard();
    }
    // From here on no callback of a step arrives, and a second call of `OnLateFrame` returns at
    // once.
    _steps.reset();
    Tutorials()->ResetControllerState();

    const bool isAlone = Dialogs().CountDialogs() <= 1;
    if (isAlone) Dialogs().SetFadeActive(false);
    if (IsStory()) Menu()->SpeedUpCutSceneIfNeed();

    // The dialog that was to give the screen back may never have opened.
    const bool mustUnlock = isAlone && _leftItsScript;
    // With `_leftItsScript` set and no other dialog open, both are released whatever the tutorial
    // asks for. With another dialog open, the tutorial's own settings decide.
    const HideOptions options{.needUnlockLayers = _tutorialInfo.NeedUnlockLayersAfterClosed || mustUnlock,
                              .needEnableScrollScreen = _tutorialInfo.NeedEnableScrollScreenAfterClosed || mustUnlock,
                              .delay = kCloseDelay};
    // The label leaves with the panel.
    _rootBackground->CancelTapLabelTween();
    // Owned by the dialog, since `_steps` is gone by now.
    _rootBackground->SetShown(false, 0, {*this, [this, options] { Hide(options); }});
}

void TutorialDialog::RestoreLevelBoard() const {
    GameBoard& board = *LevelBoard();
    // The call runs after the dialog may have gone, so it carries a copy of the setting and asks
    // for the board again.
    DelayedCall(board.Level(), kDeckUnlockDelay,
                [lock = _tutorialInfo.NeedEnableLockDecAfterClosed] { LevelBoard()->EnableLockDeck(lock); });
    board.EnableOpenCard(_tutorialInfo.NeedEnableLockOpenAfterClosed);
    board.SetStateUndo(_tutorialInfo.NeedEnableUndoAfterClosed);
    board.SetStateJoker(_tutorialInfo.NeedEnableJokerAfterClosed);
    board.SetStateComboBar(_tutorialInfo.NeedEnableComboBarAfterClosed);
    board.SetStateOptions(_tutorialInfo.NeedEnableOptionsAfterClosed);
    board.EnableLockAllCardsOnBoard(_tutorialInfo.NeedEnableLockAllCardOnAfterClosed, {.changeColor = true});
}

}  // namespace lake
