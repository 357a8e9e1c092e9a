#include "drive/GameState.h"

#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "drive/BoardState.h"
#include "drive/ScreenState.h"
#include "platform/base/Diagnostics.h"
#include "platform/scene/Node.h"

namespace lake {

namespace {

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
    return SceneBoard() && Scenes().IsUnfadeScene ? "menu" : "loading";
}

std::vector<std::string> OpenDialogs() {
    std::vector<std::string> names;
    for (const Dialog* dialog : Dialogs().ActiveDialogs()) names.emplace_back(NameOf(dialog->Type()));
    return names;
}

Json GameState() {
    Json state = Json::Object({
        {"ok", true},
        {"screen", ScreenName()},
        {"dialogs", Json::ArrayOf(OpenDialogs())},
        {"tutorial", Json()},
        {"hand", Json()},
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
