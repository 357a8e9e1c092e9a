#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace lake {

class Animator;

/// A piece of a location that appears or goes when an object is built. Its clips are named after its node.
class AdditionalBuildObject final : public Component {
public:
    void Show();
    void Hide();
    /// These three change it at once.
    void Hided();
    void Stay();
    void SetHideState();
    [[nodiscard]] float GetAnimLength(std::string_view animName) const;

private:
    void Bind(Bindings& bindings) override;

    Ref<Animator> _animator;
};

}  // namespace lake
