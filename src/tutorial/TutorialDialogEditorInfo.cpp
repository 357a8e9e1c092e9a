/*
 * Builds the list of tutorials from a JSON catalogue, answers which of them fit a place, and edits
 * the list for authoring. The constructor reads each entry through `ReadEntry`, which lays named
 * presets and then the entry's own settings over the defaults. Two tables link the JSON keys to
 * members, and the `Read` overloads convert the values. The lookups return pointers into the list,
 * so a pointer is good only while its tutorial stays listed.
 */
#include "tutorial/TutorialDialogEditorInfo.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <variant>

#include "core/util/Utility.h"
#include "platform/base/Json.h"

namespace lake {

namespace {

// Maps a JSON key to a pointer to a member of `T`. The variant lists the types a setting may have:
// a new type needs an alternative here and a `Read` overload to match.
template <class T>
using Fields = std::map<std::string_view, std::variant<bool T::*, int T::*, float T::*, std::string T::*, Vec2 T::*,
                                                       NameBoard T::*, ModeMouseClick T::*>>;

// A setting of a step can be authored only if it is listed here; otherwise its key is reported as
// unknown.
const Fields<StepInfo> kStepFields{
    {"name", &StepInfo::Name},
    {"textId", &StepInfo::TextId},
    {"numberStep", &StepInfo::Numberstep},
    {"needSkipByClick", &StepInfo::NeedSkipByClick},
    {"objectForInteraction", &StepInfo::ObjectForInteraction},
    {"objectForFocus", &StepInfo::ObjectForFocus},
    {"mouseClickMode", &StepInfo::MouseClickMode},
    {"enableHand", &StepInfo::EnableHand},
    {"angleForHand", &StepInfo::AngleForHand},
    {"shiftForHand", &StepInfo::ShiftForHand},
    {"enableDialogBackground", &StepInfo::EnableDialogBackground},
    {"shiftDialog", &StepInfo::ShiftDialog},
    {"enableFade", &StepInfo::EnableFade},
    {"enableMenuHud", &StepInfo::EnableMenuHud},
    {"enableGameButton", &StepInfo::EnableGameButton},
    {"enableComboBar", &StepInfo::EnableComboBar},
    {"enableOptions", &StepInfo::EnableOptions},
    {"enableJoker", &StepInfo::EnableJoker},
    {"enableUndo", &StepInfo::EnableUndo},
    {"needLockDeck", &StepInfo::NeedLockDeck},
    {"needLockOpenCard", &StepInfo::NeedLockOpenCard},
    {"enableLockAllCardsOnBoard", &StepInfo::EnableLockAllCardsOnBoard},
    {"changeColorForLockCard", &StepInfo::ChangeColorForLockCard},
};

const Fields<TutorialInfo> kTutorialFields{
    {"name", &TutorialInfo::Name},
    {"nameBoard", &TutorialInfo::NameBoard},
    {"searchByNameOnly", &TutorialInfo::SearchByNameOnly},
    {"levelId", &TutorialInfo::LevelId},
    {"number", &TutorialInfo::Number},
    {"needSetFlagAfterClosed", &TutorialInfo::NeedSetFlagAfterClosed},
    {"needUnlockLayersAfterClosed", &TutorialInfo::NeedUnlockLayersAfterClosed},
    {"needEnableScrollScreenAfterClosed", &TutorialInfo::NeedEnableScrollScreenAfterClosed},
    {"needEnableMenuHudAfterClosed", &TutorialInfo::NeedEnableMenuHudAfterClosed},
    {"needEnableGameButtonAfterClosed", &TutorialInfo::NeedEnableGameButtonAfterClosed},
    {"needEnableLockDecAfterClosed", &TutorialInfo::NeedEnableLockDecAfterClosed},
    {"needEnableLockOpenAfterClosed", &TutorialInfo::NeedEnableLockOpenAfterClosed},
    {"needEnableLockAllCardOnAfterClosed", &TutorialInfo::NeedEnableLockAllCardOnAfterClosed},
    {"needEnableComboBarAfterClosed", &TutorialInfo::NeedEnableComboBarAfterClosed},
    {"needEnableOptionsAfterClosed", &TutorialInfo::NeedEnableOptionsAfterClosed},
    {"needEnableUndoAfterClosed", &TutorialInfo::NeedEnableUndoAfterClosed},
    {"needEnableJokerAfterClosed", &TutorialInfo::NeedEnableJokerAfterClosed},
};

void Read(const Json& json, bool& value) {
    value = json.AsBool();
}
void Read(const Json& json, int& value) {
    value = json.AsInt();
}
void Read(const Json& json, float& value) {
    value = json.AsFloat();
}
void Read(const Json& json, std::string& value) {
    value = json.AsString();
}
void Read(const Json& json, Vec2& value) {
    // Written as an array of two numbers, x first: [0, 40] gives x 0 and y 40.
    value = {json[std::size_t{0}].AsFloat(), json[std::size_t{1}].AsFloat()};
}
void Read(const Json& json, NameBoard& value) {
    // Whatever is not exactly "GameBoard" counts as the menu, misspellings included.
    value = json.AsString() == "GameBoard" ? NameBoard::GameBoard : NameBoard::MenuBoard;
}
void Read(const Json& json, ModeMouseClick& value) {
    // Likewise, whatever is not exactly "Down" means the release.
    value = json.AsString() == "Down" ? ModeMouseClick::Down : ModeMouseClick::Up;
}

template <class T>
void ReadFields(const Json& entry, const Fields<T>& fields, T& target) {
    // Goes through the keys that are present, so a setting the entry doesn't mention keeps the
    // value `target` already has. That is what lets presets and entry be laid one over another.
    for (const auto& [key, value] : entry.Members()) {
        // These two are no settings: `ReadEntry` reads the presets and the constructor reads the
        // steps.
        if (key == "presets" || key == "steps") continue;
        const auto field = fields.find(key);
        if (!Utility::myassert(field != fields.end(), nullptr, "Unknown tutorial setting " + key)) continue;
        // The variant's alternative gives the member's type, and that type picks the `Read`
        // overload.
        std::visit([&, &json = value](auto member) { Read(json, target.*member); }, field->second);
    }
}

/// The presets that the entry names, in order, and then its own settings.
template <class T>
T ReadEntry(const Json& entry, const Json& presets, const Fields<T>& fields) {
    // Starts from the defaults in the struct, and the last writer wins. If a first preset sets
    // `enableHand` to false, a second leaves it out and the entry sets it to true, the hand is
    // shown; without the entry's setting it stays hidden.
    T target;
    for (const Json& name : entry["presets"].Items()) {
        Utility::myassert(presets.Has(name.AsString()), nullptr, "Unknown tutorial preset " + name.AsString());
        ReadFields(presets[name.AsString()], fields, target);
    }
    ReadFields(entry, fields, target);
    return target;
}

}  // namespace

TutorialDialogEditorInfo::TutorialDialogEditorInfo(const Json& catalogue) {
    for (const Json& entry : catalogue["tutorials"].Items()) {
        // The steps are added to the listed tutorial itself, not to a copy.
        TutorialInfo& info =
            _tutorialInfos.emplace_back(ReadEntry(entry, catalogue["tutorialPresets"], kTutorialFields));
        for (const Json& step : entry["steps"].Items()) {
            info.AddStep(ReadEntry(step, catalogue["stepPresets"], kStepFields));
        }
    }
}

std::vector<const TutorialInfo*> TutorialDialogEditorInfo::GetTutorialInfos(NameBoard nameBoard, int levelId) const {
    std::vector<const TutorialInfo*> offered;
    for (const TutorialInfo& info : _tutorialInfos) {
        // Tutorials that are searched by name only are never offered by place. Retired ones are
        // not left out here, unlike in `GetTutorialByName`.
        if (!info.SearchByNameOnly && info.NameBoard == nameBoard && info.LevelId == levelId) offered.push_back(&info);
    }
    // Stable, so tutorials with equal numbers keep the order of the list: numbers 2, 1, 2 come out
    // as 1, then the two 2s as they were listed.
    std::ranges::stable_sort(offered, {}, &TutorialInfo::Number);
    return offered;
}

const TutorialInfo* TutorialDialogEditorInfo::GetTutorialByName(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _tutorialInfos, [name](const TutorialInfo& info) { return info.SearchByNameOnly && info.Name == name; });
    // Null both for an unknown name and for a retired tutorial. Only the first match is
    // considered, so a retired one hides a later one of the same name.
    return found == _tutorialInfos.end() || found->IsRetired() ? nullptr : &*found;
}

// --- Authoring ---

TutorialInfo& TutorialDialogEditorInfo::CreateTutorial() {
    TutorialInfo info;
    info.Name = info.NameFolder = GetAvailableName();
    return _tutorialInfos.emplace_back(std::move(info));
}

void TutorialDialogEditorInfo::RemoveTutorial(const TutorialInfo& info) {
    // Compares addresses, not contents: `info` has to be the listed object, and a copy of it
    // removes nothing.
    _tutorialInfos.remove_if([&info](const TutorialInfo& listed) { return &listed == &info; });
}

void TutorialDialogEditorInfo::SortingTutors() {
    _tutorialInfos.sort([](const TutorialInfo& a, const TutorialInfo& b) {
        // The level decides first, then the number, then the board: level 1 with number 5 comes
        // before level 2 with number 1.
        return std::tie(a.LevelId, a.Number, a.NameBoard) < std::tie(b.LevelId, b.Number, b.NameBoard);
    });
}

std::string TutorialDialogEditorInfo::GetAvailableName() const {
    std::vector<std::string> names;
    // Goes by `NameFolder`, so a tutorial whose `Name` has been changed still keeps its first name
    // taken.
    for (const TutorialInfo& info : _tutorialInfos) names.push_back(info.NameFolder);
    return NextNumberedName("Tutorial", names);
}

}  // namespace lake
