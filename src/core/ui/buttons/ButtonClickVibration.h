#pragma once

#include "platform/scene/Component.h"

namespace lake {

class Button;

/// Gives the button on its node a haptic tick.
class ButtonClickVibration final : public Component {
public:
    static void MakeVibration();

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    Ref<Button> _button;
};

}  // namespace lake
