#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace lake {

/// Keeps the children of the listed nodes at its own place: the location, which hangs elsewhere, follows its page.
class MoveObject final : public Component {
private:
    void Bind(Bindings& bindings) override;
    void OnLateFrame() override;

    std::vector<Ref<Node>> m_objects;
};

}  // namespace lake
