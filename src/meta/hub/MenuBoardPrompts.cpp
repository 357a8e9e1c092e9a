/*
 * Decides which tutorial, rating request or other prompt the board puts before the player, and
 * when. LoadTutorialQueue fills the queue for the current level, CheckNeedPrompts moves its front
 * into _currentTutorialDialogInfo, and OpenDueDialog opens that one as soon as nothing covers the
 * board. Between the last two steps ApplyFirstTutorialSettings can hide what the tutorial doesn't
 * want seen. Rate and more-games dialogs bypass the queue and open directly.
 */
#include <array>
#include <utility>

#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "core/services/AnalyticsRealization.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/generator/GeneratorCoins.h"
#include "meta/generator/GeneratorCoinsIcon.h"
#include "meta/hub/MenuBoard.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDialogEditorInfo.h"

namespace lake {

namespace {

/// The rate dialog is offered at every tenth level, and more games at every tenth start of a level.
constexpr int kPromptInterval = 10;
constexpr int kLastRateLevel = 30;
constexpr int kFirstMoreGamesLevel = 10;

// Levels 10, 20 and 30 qualify while the game is unrated; 40 is past the limit.
bool IsTimeToRate(const User& user) {
    return user.CurrentLevelId <= kLastRateLevel && user.CurrentLevelId % kPromptInterval == 0 &&
           !user.IsHaveFlag("was_rate_game");
}

// At level 12 the 30th start qualifies and the 31st doesn't.
bool IsTimeForMoreGames(const User& user) {
    return user.CurrentLevelId >= kFirstMoreGamesLevel && user.CountLaunchGame % kPromptInterval == 0;
}

// `lastLevelShown` refers to a field of the profile, hence the save. When another dialog is open
// nothing is recorded, so the offer can still be made at this level later.
void OfferOncePerLevel(DialogType type, int& lastLevelShown) {
    if (Dialogs().CountDialogs() > 0 || lastLevelShown == Profile().CurrentLevelId) return;
    lastLevelShown = Profile().CurrentLevelId;
    RequestSave();
    Dialogs().StartDialog(type);
}

/// The lesson of the first three levels that the player still has to take; null when there is none.
const TutorialInfo* FindOpeningTutorial(int levelId) {
    // The order matters for level 3: "generator_coins" gets its turn when "build_hotel" yields
    // nothing. The names are lookup keys and must match the tutorial data exactly as spelt.
    constexpr std::array<std::pair<int, std::string_view>, 4> kLessons{
        {{1, "first_launch_game"}, {2, "firs_build"}, {3, "build_hotel"}, {3, "generator_coins"}}};
    for (const auto& [level, name] : kLessons) {
        const TutorialInfo* info = level == levelId ? Main().TutorialDlgData().GetTutorialByName(name) : nullptr;
        if (info) return info;
    }
    return nullptr;
}

}  // namespace

// Replaces the whole queue. The opening lesson goes to the front before the playing tutorials are
// dropped, so that it is checked as well. The generator's icon stays disabled while anything is
// queued.
void MenuBoard::LoadTutorialQueue() {
    const int levelId = Profile().CurrentLevelId;
    _tutorialInfos = Main().TutorialDlgData().GetTutorialInfos(NameBoard::MenuBoard, levelId);
    if (const TutorialInfo* opening = FindOpeningTutorial(levelId))
        _tutorialInfos.insert(_tutorialInfos.begin(), opening);
    // A tutorial that brings the HUD in must not queue itself.
    std::erase_if(_tutorialInfos, [](const TutorialInfo* info) { return Tutorials()->IsPlaying(info->Name); });
    EnableGeneratorIcon(_tutorialInfos.empty());
}

void MenuBoard::EnableGeneratorIcon(bool enable) {
    if (_generatorCoins && _generatorCoins->Icon) _generatorCoins->Icon->SetEnable(enable);
}

// Looks at the queue, not at the tutorial CheckNeedPrompts has already taken from it. An empty
// queue counts as yes.
bool MenuBoard::NextTutorialWantsGameButtons() const {
    return _tutorialInfos.empty() || _tutorialInfos.front()->NeedEnableGameButtonTheFirstStep();
}

void MenuBoard::ApplyFirstTutorialSettings() {
    if (!_currentTutorialDialogInfo) return;
    // Hiding the whole HUD takes precedence; the game buttons are considered separately only when
    // the HUD may stay.
    if (!_currentTutorialDialogInfo->NeedEnableMenuHudOnTheFirstStep()) {
        HideMenuInterface({}, false);
    } else if (!_currentTutorialDialogInfo->NeedEnableGameButtonTheFirstStep()) {
        HideGameButtons(false);
    }
}

void MenuBoard::CheckNeedPrompts() {
    // While a tutorial is open the queue is left untouched, and its front waits for a later call.
    if (!_tutorialInfos.empty() && !Dialogs().GetDialogByType(DialogType::Tutorial)) {
        _currentTutorialDialogInfo = _tutorialInfos.front();
        _tutorialInfos.erase(_tutorialInfos.begin());
        Carousel()->SetEnable(false);
    }

    User& user = Profile();
    if (IsTimeToRate(user)) OfferOncePerLevel(DialogType::Rate, user.LastLevelShowRateDialog);
    if (IsTimeForMoreGames(user)) OfferOncePerLevel(DialogType::MoreGames, user.LastLevelShowMoreGamesDialog);
}

void MenuBoard::OpenDueDialog() {
    if (_cutScenePlays || Scenes().FadeAlpha() > 0 || Dialogs().IsHaveActiveDialog()) return;
    // One tutorial runs at a time: a second would be refused after the HUD had left for it, and be lost.
    if (_currentTutorialDialogInfo && Dialogs().GetDialogByType(DialogType::Tutorial)) return;
    // One dialog per call, the tutorial before the completed location. Each request is cleared as
    // it is taken, so it isn't served twice; StartLocationCompleteDialog sets its own again if it
    // still has to wait.
    if (const TutorialInfo* due = std::exchange(_currentTutorialDialogInfo, nullptr)) {
        Dialogs().StartTutorialDialog(*due);
        EnableGeneratorIcon(true);
    } else if (std::exchange(_needShowLocationCompleteDlg, false)) {
        StartLocationCompleteDialog();
    }
}

void MenuBoard::CheckNeedSendFirstTutorialStep() {
    if (!_checkNeedSendFirstTutorialStep || Profile().CurrentLevelId > 1 || !Scenes().IsUnfadeScene) return;
    // The member spares this board further checks, while the flag in the profile keeps the step
    // from being sent again in a later session.
    _checkNeedSendFirstTutorialStep = false;

    constexpr std::string_view kFirstStepFlag = "first_step";
    if (Profile().IsHaveFlag(kFirstStepFlag)) return;
    Profile().SetFlag(kFirstStepFlag);
    AnalyticsRealization::SetTutorialStep(1);
}

}  // namespace lake
