#pragma once

#include "platform/scene/Component.h"

namespace lake {

/// Starts the social network's kit, and tells it whenever the game is opened or resumed.
class SocialSdkManager final : public Component {
private:
    void OnCreate() override { Activate(); }
    void OnFocusChanged(bool hasFocus) override;
    void Activate();
};

}  // namespace lake
