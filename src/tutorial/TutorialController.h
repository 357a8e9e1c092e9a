#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "tutorial/TutorialInfo.h"

namespace lake {

/// Knows which tutorial is running and at which step, and finds the objects that a step names. The tutorial dialog
/// drives it; everyone else only asks.
class TutorialController final : public Component {
public:
    /// What the player must tap now; empty until the dialog has found and lifted it.
    Ref<Node> ObjectForInteraction;

    void Init(const TutorialInfo& tutorialInfo);
    /// A nameless tutorial of the menu, with one tap-to-continue step for each text.
    void Init(const std::vector<int>& textId);
    void GoToNextStep();
    void ResetControllerState();

    /// A tutorial is running.
    [[nodiscard]] bool WasInitialized() const { return _tutorialInfo.has_value(); }
    [[nodiscard]] bool IsPlaying(std::string_view name) const { return _tutorialInfo && _tutorialInfo->Name == name; }
    /// Null when none is running.
    [[nodiscard]] const TutorialInfo* GetTutorialInfo() const { return _tutorialInfo ? &*_tutorialInfo : nullptr; }
    /// The last step once the end is passed; null without steps.
    [[nodiscard]] const StepInfo* CurrentStep() const;
    [[nodiscard]] bool IsAvailableNextStep() const;

    // --- The current step's objects (TutorialControllerObjects.cpp) ---

    /// Null while it isn't there. Finding it also readies it: a card is unlocked, a booster is made a gift.
    [[nodiscard]] Node* GetObjectForInteraction() const;
    [[nodiscard]] std::vector<Ref<Node>> GetObjectForFocus() const;

private:
    std::optional<TutorialInfo> _tutorialInfo;
    int _currentStep = 0;
};

}  // namespace lake
