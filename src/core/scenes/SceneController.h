#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

class Group;

/// Loads scenes behind an overlay that covers the whole screen, and lends that overlay for other changes of view.
class SceneController final : public Component {
public:
    /// The loaded scene has finished fading in.
    bool IsUnfadeScene = false;

    /// Covers the screen, within a second when `needTween`, and then loads the scene.
    void StartLoadScene(const std::string& sceneName, bool needTween);
    /// Uncovers the screen within a second.
    void UnfadeScene();
    void StartFadeToAlpha(float alpha, float time, Callback<> onComplete = {});
    [[nodiscard]] float FadeAlpha() const;

private:
    void Bind(Bindings& bindings) override;
    void OnUnfaded();

    Ref<Group> _globalFadeCg;
    /// The overlay is the loading screen until the first scene is up, and a plain veil from then on.
    Ref<Node> _splash;
    Ref<Node> _veil;
};

}  // namespace lake
