#pragma once

#include "platform/scene/Component.h"

namespace lake {

/// Keeps its node at the place and the angle of `parentObj`, wherever the two hang.
class MyParentConstraint final : public Component {
private:
    void Bind(Bindings& bindings) override;
    void OnLateFrame() override;

    Ref<Node> _parentObj;
};

}  // namespace lake
