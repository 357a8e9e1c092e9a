#include "platform/animation/AnimatorRunner.h"

#include "platform/animation/AnimatorData.h"
#include "platform/scene/Time.h"

namespace lake {

std::shared_ptr<const AnimatorData> AnimatorRunner::Load(const std::string& name) {
    std::shared_ptr<const AnimatorData>& data = _files[name];
    if (!data) data = ReadAnimator(name);
    return data;
}

void AnimatorRunner::RunFrame() {
    // What an event makes lies beyond this count and waits for the next frame.
    const std::size_t count = _animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = _animators[i].Get();
        if (animator && animator->IsRunning()) animator->Step(Time::Delta() * animator->Speed);
    }
    std::erase(_animators, nullptr);
}

}  // namespace lake
