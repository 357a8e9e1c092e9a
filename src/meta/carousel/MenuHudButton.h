#pragma once

#include "platform/scene/Component.h"

namespace lake {

/// One tab. When it is chosen its icon rises and grows, and its name shows.
class MenuHudButton final : public Component {
public:
    void SetState(bool isActive, bool needTween);

private:
    void Bind(Bindings& bindings) override;

    Ref<Node> _icon;
    Ref<Node> _labelName;
    float _activeScaleDelta = 0;
    float _activePosYDelta = 0;
};

}  // namespace lake
