#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

/// A clock icon whose `arrow` jumps a quarter turn every second.
class Clock final : public Component {
public:
    /// Switched off, it finishes its turn and then points up.
    void SetEnable(bool enable);

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override { SetEnable(_enable); }
    void Step();

    Ref<Node> _arrow;
    Tween _turn;
    bool _enable = true;
};

}  // namespace lake
