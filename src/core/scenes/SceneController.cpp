/*
 * Covers the screen with an overlay, loads a scene behind it and uncovers it again on request.
 * Every timed fade goes through `StartFadeToAlpha`, which switches the overlay's node on before it
 * shows and off once it is fully transparent.
 */
#include "core/scenes/SceneController.h"

#include "core/Game.h"
#include "live/tournament/TournamentController.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/World.h"
#include "platform/ui/layout/Group.h"

namespace lake {
namespace {

constexpr float kSceneFadeTime = 1;

void LoadScene(const std::string& sceneName) {
    Tournaments()->ClearButtonListForBuildTest();
    World::Get().LoadScene(sceneName);
}

}  // namespace

void SceneController::Bind(Bindings& bindings) {
    bindings.Link("globalFadeCg", _globalFadeCg);
    bindings.Link("splash", _splash);
    bindings.Link("veil", _veil);
}

void SceneController::StartLoadScene(const std::string& sceneName, bool needTween) {
    IsUnfadeScene = false;
    if (needTween) {
        StartFadeToAlpha(1, kSceneFadeTime, {*this, [sceneName] { LoadScene(sceneName); }});
        return;
    }
    // A fade still running would go on changing the alpha set below, and its completion could
    // switch the overlay off again.
    CancelTweens(_globalFadeCg->GetNode());
    _globalFadeCg->GetNode().SetActive(true);
    _globalFadeCg->Alpha = 1;
    LoadScene(sceneName);
}

void SceneController::UnfadeScene() {
    StartFadeToAlpha(0, kSceneFadeTime, {*this, [this] { OnUnfaded(); }});
}

// Runs after the overlay has faded out and been switched off, so the change from splash to veil
// comes at the end of the fade; repeating it on later loads changes nothing.
void SceneController::OnUnfaded() {
    IsUnfadeScene = true;
    _splash->SetActive(false);
    _veil->SetActive(true);
}

void SceneController::StartFadeToAlpha(float alpha, float time, Callback<> onComplete) {
    if (alpha > 0) _globalFadeCg->GetNode().SetActive(true);
    TweenAlpha(*_globalFadeCg, alpha, time).OnComplete(*this, [this, onComplete = std::move(onComplete)] {
        if (FadeAlpha() == 0) _globalFadeCg->GetNode().SetActive(false);
        onComplete();
    });
}

float SceneController::FadeAlpha() const {
    return _globalFadeCg->Alpha;
}

}  // namespace lake
