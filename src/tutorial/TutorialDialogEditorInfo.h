#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "tutorial/TutorialInfo.h"

namespace lake {

class Json;

/// The catalogue of all tutorials (docs/tutorials.md). It lasts for the whole run, and its entries never move.
class TutorialDialogEditorInfo {
public:
    static constexpr std::string_view kPath = "data/tutorials.json";

    /// A key or a preset that it doesn't know is asserted.
    explicit TutorialDialogEditorInfo(const Json& catalogue);

    [[nodiscard]] const std::list<TutorialInfo>& TutorialInfos() const { return _tutorialInfos; }
    /// Those offered on that board at that level, done or not, in the order of their numbers.
    [[nodiscard]] std::vector<const TutorialInfo*> GetTutorialInfos(NameBoard nameBoard, int levelId) const;
    /// Null when there is none to be found by that name, or the player has done it.
    [[nodiscard]] const TutorialInfo* GetTutorialByName(std::string_view name) const;

    // --- Authoring ---

    TutorialInfo& CreateTutorial();
    void RemoveTutorial(const TutorialInfo& info);
    void SortingTutors();
    [[nodiscard]] std::string GetAvailableName() const;

private:
    std::list<TutorialInfo> _tutorialInfos;
};

}  // namespace lake
