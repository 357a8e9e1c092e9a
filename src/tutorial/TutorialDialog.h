#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs/Dialog.h"
#include "tutorial/LiftedObject.h"
#include "tutorial/TutorialInfo.h"

namespace lake {

class Button;
class TutorialHand;
class TutorialPanel;

/// Plays one tutorial above every other dialog. A step first settles (text, panel, menu HUD), then lifts what it
/// names and waits for its tap; nothing else on screen can be tapped meanwhile.
class TutorialDialog final : public Dialog {
public:
    // --- Steps (TutorialDialog.cpp) ---

    /// The one that is being played; null when there is none or it is closing.
    static TutorialDialog* Playing();

    void Init(const TutorialInfo& info);
    /// The host's few words about a finished building.
    void Init(const std::vector<int>& txtId, Callback<> onClose);

    /// The step has settled and waits for the player.
    [[nodiscard]] bool IsStepCompleted() const;
    [[nodiscard]] bool WillBeClosed() const { return !_steps; }
    [[nodiscard]] const TutorialPanel& Panel() const { return *_rootBackground; }

    // --- Lifted objects (TutorialDialogFocus.cpp) ---

    /// Ends the step, when it waits for a tap on an object.
    void WasClickOnObjectForInteraction();
    /// The step's object finishes the beat it is in and pulses no more.
    void SoftStopFocusOnObjectInteraction();
    /// For the board, whose pieces take their taps themselves: ends the step that waits for this one, if any does.
    static void ReportTapOn(const Node& piece);

private:
    // --- Steps ---

    void Bind(Bindings& bindings) override;
    void OnShowCompleted() override;
    void OnLateFrame() override;

    [[nodiscard]] static const StepInfo& Step();
    /// Holds the step up until the callback is called, which then goes on with `then`.
    Callback<> Transition(std::function<void()> then = {});
    void Begin();
    static void ApplyStepLocks();
    void LaunchStep(bool isFirstStep);
    void SetPanelAsStepAsks();
    void SetMenuHud(bool enableHud, bool enableGameButton);
    void UpdatePointer();
    void GoToNextStep();
    void FinishStepChange();
    void TutorialCompleted();
    void Close();
    void RestoreLevelBoard() const;

    Ref<TutorialPanel> _rootBackground;
    TutorialInfo _tutorialInfo;
    /// Owns whatever the steps wait for, so that nothing arrives once the tutorial has ended.
    std::unique_ptr<Object> _steps = std::make_unique<Object>();
    int _runningTransitions = 0;
    /// The press began on the step's object.
    bool _mouseOverFocusObject = false;
    /// The script was not played as written, so what was to follow it may not come.
    bool _leftItsScript = false;

    // --- The first launch's story (TutorialDialogStory.cpp) ---

    [[nodiscard]] bool IsStory() const { return _tutorialInfo.Name == "first_launch_game"; }
    void BeginStory();
    void ChangeStoryStep();
    void ShowPicture(const Callback<>& onShown);
    void RemovePicture(const Callback<>& onRemoved);
    void PlayCutScene(const Callback<>& onCompleted);
    void HideSkipButton();

    Ref<Node> _rootAdditionalImage;
    Ref<Node> _additionalImage;
    Ref<Button> _skipButton;
    std::string _picturesPath;

    // --- Lifted objects ---

    void UpdateLiftedObjects();
    [[nodiscard]] bool IsScreenAtRest() const;
    void InitObjectForInteraction();
    [[nodiscard]] bool CanTapObjectForInteraction() const;
    void ReleaseObjectForInteraction();
    void PulseObjectForInteraction(float delay);
    void CreateTutorialHand(Node& target, float angle, Vec2 shift);
    void InitObjectsForFocus();
    void AttachFocusObjectToParent();
    /// The bar acts out its row in the tutorials that are about it.
    [[nodiscard]] bool IsAboutTheComboRow() const;
    void OnObjectsLifted();

    std::optional<LiftedObject> _objectForInteraction;
    std::vector<LiftedObject> _objectsForFocus;
    Vec2 _scaleObjectForInteraction{};
    Tween _scaleTween;
    std::string _handTemplate;
    Ref<TutorialHand> _tutorialHand;
    /// For how long the step's object has been missing or out of reach.
    float _timeWithoutObject = 0;
    /// A button or the board reports the tap; otherwise the dialog watches the pointer.
    bool _tapIsReported = false;
    /// The next pulse does not begin.
    bool _softStopFocusOnObjectInteraction = false;
};

}  // namespace lake
