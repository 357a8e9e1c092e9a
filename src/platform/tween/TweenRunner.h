#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Current.h"
#include "platform/tween/Tween.h"

namespace lake {

/// One tween or delayed call. Its life ends when it does, which is what a `Tween` handle reads.
struct TweenState final : Object {
    /// Shows the eased share of the way, 0 to 1.
    using Apply = std::function<void(float)>;

    Ref<const Object> owner;
    /// The owner again, unless it was bound to a node.
    Ref<const Object> anchor;
    /// Reads the start value when the wait is over. Empty for a delayed call.
    std::function<Apply()> begin;
    Apply apply;
    Callback<> onStart;
    Callback<> onComplete;
    Ease ease = Ease::Linear;
    float delay = 0;
    float duration = 0;
    double elapsed = 0;
    std::int64_t bornInFrame = 0;
    bool started = false;

    void Cancel() { EndLife(); }
    void Complete();
    [[nodiscard]] bool Belongs(const Object& object) const { return owner == &object || anchor == &object; }
};

/// Steps every tween once a frame, oldest first.
class TweenRunner final : public Current<TweenRunner> {
public:
    Tween Start(const Object& owner, float duration, std::function<TweenState::Apply()> begin);
    [[nodiscard]] std::vector<Tween> TweensOf(const Object& object) const;

    void RunFrame();

private:
    static void Step(TweenState& tween);

    std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace lake
