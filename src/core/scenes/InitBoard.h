#pragma once

#include "platform/scene/Component.h"

namespace lake {

/// All there is to the start scene: on its first frame it asks for the scene "Game".
class InitBoard final : public Component {
private:
    void OnFirstFrame() override;
};

}  // namespace lake
