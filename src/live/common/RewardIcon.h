#pragma once

#include "platform/scene/Component.h"

namespace lake {

class Animator;
class Text;

/// The picture of one reward, with its number, or with its duration under the unlimited mark.
class RewardIcon : public Component {
public:
    /// Shows the count when it is above 0, else the seconds when they are; else nothing changes.
    void SetAmount(int count, float seconds);
    /// A number of coins or items.
    void SetCount(int count);
    /// A duration, under the unlimited mark.
    void SetCount(float seconds);
    [[nodiscard]] Animator& GetAnimator() const { return *_animator; }

protected:
    void Bind(Bindings& bindings) override;

    Ref<Node> _unlim;
    Ref<Text> _countLabel;

private:
    Ref<Animator> _animator;
};

}  // namespace lake
