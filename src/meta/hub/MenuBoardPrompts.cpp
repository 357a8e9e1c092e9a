#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "core/services/AnalyticsRealization.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/hub/MenuBoard.h"

namespace lake {

namespace {

/// The rate dialog is offered at every tenth level, and more games at every tenth start of a level.
constexpr int kPromptInterval = 10;
constexpr int kLastRateLevel = 30;
constexpr int kFirstMoreGamesLevel = 10;

bool IsTimeToRate(const User& user) {
    return user.CurrentLevelId <= kLastRateLevel && user.CurrentLevelId % kPromptInterval == 0 &&
           !user.IsHaveFlag("was_rate_game");
}

bool IsTimeForMoreGames(const User& user) {
    return user.CurrentLevelId >= kFirstMoreGamesLevel && user.CountLaunchGame % kPromptInterval == 0;
}

void OfferOncePerLevel(DialogType type, int& lastLevelShown) {
    if (Dialogs().CountDialogs() > 0 || lastLevelShown == Profile().CurrentLevelId) return;
    lastLevelShown = Profile().CurrentLevelId;
    RequestSave();
    Dialogs().StartDialog(type);
}

}  // namespace

void MenuBoard::LoadTutorialQueue() {
    _tutorialInfos.clear();
}

bool MenuBoard::NextTutorialWantsGameButtons() const {
    return _tutorialInfos.empty();
}

void MenuBoard::ApplyFirstTutorialSettings() {
    if (_currentTutorialDialogInfo) HideGameButtons(false);
}

void MenuBoard::CheckNeedPrompts() {
    if (!_tutorialInfos.empty() && !Dialogs().GetDialogByType(DialogType::Tutorial)) {
        _currentTutorialDialogInfo = _tutorialInfos.front();
        _tutorialInfos.erase(_tutorialInfos.begin());
        Carousel()->SetEnable(false);
    }
    if (!IsEnabled()) return;

    User& user = Profile();
    if (IsTimeToRate(user)) OfferOncePerLevel(DialogType::Rate, user.LastLevelShowRateDialog);
    if (IsTimeForMoreGames(user)) OfferOncePerLevel(DialogType::MoreGames, user.LastLevelShowMoreGamesDialog);
}

void MenuBoard::OpenDueDialog() {
    if (_cutScenePlays || Scenes().FadeAlpha() > 0 || Dialogs().IsHaveActiveDialog()) return;
    if (std::exchange(_needShowLocationCompleteDlg, false)) StartLocationCompleteDialog();
}

void MenuBoard::CheckNeedSendFirstTutorialStep() {
    if (!_checkNeedSendFirstTutorialStep || Profile().CurrentLevelId > 1 || !Scenes().IsUnfadeScene) return;
    _checkNeedSendFirstTutorialStep = false;

    constexpr std::string_view kFirstStepFlag = "first_step";
    if (Profile().IsHaveFlag(kFirstStepFlag)) return;
    Profile().SetFlag(kFirstStepFlag);
    AnalyticsRealization::SetTutorialStep(1);
}

}  // namespace lake
