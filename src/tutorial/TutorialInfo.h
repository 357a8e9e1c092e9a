#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tutorial/StepInfo.h"

namespace lake {

enum class NameBoard { MenuBoard, GameBoard };

/// The profile's flag for having done the tutorial of that name.
std::string TutorialFlag(std::string_view name);
/// `prefix`, "_" and a number above that of every name of that form.
std::string NextNumberedName(std::string_view prefix, const std::vector<std::string>& names);

/// One tutorial: when it is offered, its steps, and how it leaves the screen.
class TutorialInfo {
public:
    std::string Name;
    /// The name that it was created under.
    std::string NameFolder;
    lake::NameBoard NameBoard = lake::NameBoard::MenuBoard;
    /// Asked for by name, and played once. Otherwise it is offered whenever its board starts at `LevelId`.
    bool SearchByNameOnly = false;
    int LevelId = 0;
    /// Its place among those of one board and level.
    int Number = 0;

    bool NeedSetFlagAfterClosed = true;
    bool NeedUnlockLayersAfterClosed = false;
    bool NeedEnableScrollScreenAfterClosed = false;
    // For a tutorial of the menu.
    bool NeedEnableMenuHudAfterClosed = false;
    bool NeedEnableGameButtonAfterClosed = false;
    // For a tutorial of the level board.
    bool NeedEnableLockDecAfterClosed = false;
    bool NeedEnableLockOpenAfterClosed = false;
    bool NeedEnableLockAllCardOnAfterClosed = false;
    bool NeedEnableComboBarAfterClosed = false;
    bool NeedEnableOptionsAfterClosed = false;
    bool NeedEnableUndoAfterClosed = false;
    bool NeedEnableJokerAfterClosed = false;

    /// Its completion flag.
    [[nodiscard]] std::string ToString() const { return TutorialFlag(Name); }
    /// Played once and behind the player.
    [[nodiscard]] bool IsRetired() const;

    // --- Steps ---

    [[nodiscard]] const std::vector<StepInfo>& TutorialStepInfos() const { return _tutorialStepInfos; }
    [[nodiscard]] int GetStepCount() const { return static_cast<int>(_tutorialStepInfos.size()); }
    /// Null outside the list.
    [[nodiscard]] const StepInfo* GetStepInfoByIndex(int index) const;
    void AddStep(StepInfo info) { _tutorialStepInfos.push_back(std::move(info)); }

    // --- How the first step wants the screen, for whoever prepares it ---

    [[nodiscard]] bool NeedEnableBackgroundDialogTheFirstStep() const;
    [[nodiscard]] bool NeedEnableMenuHudOnTheFirstStep() const;
    [[nodiscard]] bool NeedEnableGameButtonTheFirstStep() const;
    [[nodiscard]] bool NeedEnableComboBarTheFirstStep() const;
    [[nodiscard]] bool NeedEnableOptionsTheFirstStep() const;
    [[nodiscard]] bool NeedEnableJokerTheFirstStep() const;
    [[nodiscard]] bool NeedEnableUndoTheFirstStep() const;
    [[nodiscard]] bool NeedEnableLockDeckTheFirstStep() const;

    // --- Authoring ---

    StepInfo& CreateStep();
    void RemoveStep(const StepInfo& info);
    [[nodiscard]] std::string GetAvailableName() const;

private:
    [[nodiscard]] bool FirstStepSays(bool StepInfo::*setting, bool withoutSteps) const;

    std::vector<StepInfo> _tutorialStepInfos;
};

}  // namespace lake
