/*
 * Answers questions about one tutorial: whether it is over for good, what its first step asks of
 * the screen, and which step lies at an index. The authoring methods add and remove steps and name
 * new ones by the highest number in use.
 */
#include "tutorial/TutorialInfo.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Game.h"

namespace lake {

std::string TutorialFlag(std::string_view name) {
    return fmt::format("tutorial_{}", name);
}

// The number after the first "_" counts, whatever stands before it. "Step_2", "Step_7" and "Intro"
// give "Step_8": gaps aren't filled, and a name without a number adds nothing. With no names at
// all the result ends in "_1".
std::string NextNumberedName(std::string_view prefix, const std::vector<std::string>& names) {
    int highest = 0;
    for (const std::string& name : names) {
        const std::vector<std::string> pieces = Utility::Split(name, '_');
        if (pieces.size() > 1) highest = std::max(highest, Utility::ParseInt(pieces[1]).value_or(0));
    }
    return fmt::format("{}_{}", prefix, Utility::SaturatingAdd(highest, 1));
}

bool TutorialInfo::IsRetired() const {
    // The flag alone isn't enough: a tutorial offered by board and level doesn't retire, even when
    // it is set.
    return SearchByNameOnly && Profile().IsHaveFlag(ToString());
}

const StepInfo* TutorialInfo::GetStepInfoByIndex(int index) const {
    if (index < 0 || index >= GetStepCount()) return nullptr;
    return &_tutorialStepInfos[static_cast<std::size_t>(index)];
}

// --- The first step ---

bool TutorialInfo::FirstStepSays(bool StepInfo::*setting, bool withoutSteps) const {
    // Each caller picks the answer for a tutorial without steps: the dialog background and the
    // menu's HUD then stay off, the rest count as on.
    return _tutorialStepInfos.empty() ? withoutSteps : _tutorialStepInfos.front().*setting;
}

bool TutorialInfo::NeedEnableBackgroundDialogTheFirstStep() const {
    return FirstStepSays(&StepInfo::EnableDialogBackground, false);
}

bool TutorialInfo::NeedEnableMenuHudOnTheFirstStep() const {
    return FirstStepSays(&StepInfo::EnableMenuHud, false);
}

bool TutorialInfo::NeedEnableGameButtonTheFirstStep() const {
    return FirstStepSays(&StepInfo::EnableGameButton, true);
}

bool TutorialInfo::NeedEnableComboBarTheFirstStep() const {
    return FirstStepSays(&StepInfo::EnableComboBar, true);
}

bool TutorialInfo::NeedEnableOptionsTheFirstStep() const {
    return FirstStepSays(&StepInfo::EnableOptions, true);
}

bool TutorialInfo::NeedEnableJokerTheFirstStep() const {
    return FirstStepSays(&StepInfo::EnableJoker, true);
}

bool TutorialInfo::NeedEnableUndoTheFirstStep() const {
    return FirstStepSays(&StepInfo::EnableUndo, true);
}

bool TutorialInfo::NeedEnableLockDeckTheFirstStep() const {
    return FirstStepSays(&StepInfo::NeedLockDeck, true);
}

// --- Authoring ---

StepInfo& TutorialInfo::CreateStep() {
    StepInfo step;
    step.Name = GetAvailableName();
    // The reference points into the vector, so adding or removing a step may invalidate it.
    return _tutorialStepInfos.emplace_back(std::move(step));
}

void TutorialInfo::RemoveStep(const StepInfo& info) {
    // Steps are matched by address, so `info` must be the element of this list itself; a copy with
    // equal fields removes nothing.
    const auto found = std::ranges::find(_tutorialStepInfos, &info, [](const StepInfo& step) { return &step; });
    if (found != _tutorialStepInfos.end()) _tutorialStepInfos.erase(found);
}

std::string TutorialInfo::GetAvailableName() const {
    std::vector<std::string> names;
    for (const StepInfo& step : _tutorialStepInfos) names.push_back(step.Name);
    return NextNumberedName("Step", names);
}

}  // namespace lake
