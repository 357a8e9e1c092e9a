#pragma once

#include "platform/scene/Component.h"

namespace lake {

class Text;

/// The badge on the menu's Build button, which counts the tasks that the player can pay for.
class ButtonBuildVisual final : public Component {
public:
    void SetMarkerVisible();

private:
    void Bind(Bindings& bindings) override;

    Ref<Node> _marker;
    Ref<Text> _buildCountLabel;
    bool _wasShown = false;
};

}  // namespace lake
