/*
 * Sums up the running game as one JSON object, read afresh on each call from the profile, the
 * dialogs, the tutorials, the board and the widgets on screen. World positions are turned into
 * screenshot pixels on the way out. Asking has an effect: it empties the list of noted problems.
 */
#include "drive/GameState.h"

#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "drive/BoardState.h"
#include "drive/ScreenState.h"
#include "platform/base/Diagnostics.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDialog.h"

namespace lake {

namespace {

// An empty path end matches every path, so all reachable buttons are listed.
Json ButtonsState() {
    Json buttons = Json::Array();
    for (const auto& [path, point] : ReachableButtons()) buttons.Add(WithPixels(Json::Object({{"path", path}}), point));
    return buttons;
}

Json TextsState() {
    Json texts = Json::Array();
    for (const auto& [path, text, fits] : VisibleTexts()) {
        texts.Add(Json::Object({{"path", path}, {"text", text}, {"fits", fits}}));
    }
    return texts;
}

}  // namespace

std::string ScreenName() {
    if (IsInLevel()) return "level";
    // Outside a level both conditions must hold for "menu"; a scene board without `IsUnfadeScene`
    // still counts as "loading".
    return SceneBoard() && Scenes().IsUnfadeScene ? "menu" : "loading";
}

std::vector<std::string> OpenDialogs() {
    std::vector<std::string> names;
    for (const Dialog* dialog : Dialogs().ActiveDialogs()) names.emplace_back(NameOf(dialog->Type()));
    return names;
}

std::optional<Vec2> HandPoint() {
    const TutorialDialog* tutorial = TutorialDialog::Playing();
    const Node* object = Tutorials()->ObjectForInteraction.Get();
    if (!tutorial || !tutorial->IsStepCompleted() || !object) return std::nullopt;
    // A button gives a point where a tap lands on it, or nothing if it is covered or clipped. Any
    // other object gives its own position, with no check of what lies over it.
    return object->Get<Button>() ? TapPointOf(*object) : object->Position();
}

Json GameState() {
    const TutorialInfo* tutorial = Tutorials()->GetTutorialInfo();
    const std::optional<Vec2> hand = HandPoint();
    // With no tutorial or hand, an empty Json stands in its place, so the set of keys is the same
    // in every answer.
    Json state = Json::Object({
        {"ok", true},
        {"screen", ScreenName()},
        {"dialogs", Json::ArrayOf(OpenDialogs())},
        {"tutorial", tutorial ? Json(tutorial->Name) : Json()},
        {"hand", hand ? WithPixels(Json::Object({}), *hand) : Json()},
        {"coins", Profile().Coins()},
        {"stars", Profile().Stars()},
        {"level", Profile().CurrentLevelId},
        {"location", Profile().CurrentLocationId},
        {"board", BoardState()},
        {"buttons", ButtonsState()},
        {"texts", TextsState()},
    });
    // Last, since laying out the texts may find a glyph missing.
    const Problems problems = TakeProblems();
    state.Set("asserts", Json::ArrayOf(problems.asserts));
    state.Set("missing", Json::ArrayOf(problems.missing));
    return state;
}

}  // namespace lake
