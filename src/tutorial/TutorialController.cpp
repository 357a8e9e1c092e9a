/*
 * Holds a copy of the running tutorial and the index of its step; having that copy is what counts
 * as running, so `Init` starts a tutorial and `ResetControllerState` ends it.
 */
#include "tutorial/TutorialController.h"

namespace lake {

void TutorialController::Init(const TutorialInfo& tutorialInfo) {
    _tutorialInfo = tutorialInfo;
    _currentStep = 0;
    ObjectForInteraction = nullptr;
}

void TutorialController::Init(const std::vector<int>& textId) {
    TutorialInfo info;
    for (const int id : textId) info.CreateStep().TextId = id;
    Init(info);
}

void TutorialController::GoToNextStep() {
    if (IsAvailableNextStep()) ++_currentStep;
}

void TutorialController::ResetControllerState() {
    _tutorialInfo.reset();
    _currentStep = 0;
    ObjectForInteraction = nullptr;
}

const StepInfo* TutorialController::CurrentStep() const {
    return _tutorialInfo ? _tutorialInfo->GetStepInfoByIndex(_currentStep) : nullptr;
}

bool TutorialController::IsAvailableNextStep() const {
    // With three steps the indexes are 0 to 2: at 1 there is a next step, at 2 the test is 3 < 3
    // and `GoToNextStep` changes nothing.
    return _tutorialInfo && _currentStep + 1 < _tutorialInfo->GetStepCount();
}

}  // namespace lake
