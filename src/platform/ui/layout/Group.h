#pragma once

#include "platform/scene/Component.h"

namespace lake {

/// Fades or switches off everything under it as one. A disabled group changes nothing.
class Group final : public Component {
public:
    float Alpha = 1;
    /// When false the widgets below still stop a tap but don't answer it.
    bool Interactive = true;
    /// When false taps pass through the widgets below.
    bool BlocksTaps = true;

private:
    void Bind(Bindings& bindings) override;
};

}  // namespace lake
