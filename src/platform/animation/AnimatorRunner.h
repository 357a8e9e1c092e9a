#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/base/Current.h"

namespace lake {

/// Keeps the animator files that were read, and steps every running animator once a frame.
class AnimatorRunner final : public Current<AnimatorRunner> {
public:
    /// Null when the file is missing or has no clip.
    std::shared_ptr<const AnimatorData> Load(const std::string& name);
    void Add(Animator& animator) { _animators.emplace_back(animator); }

    void RunFrame();

private:
    std::map<std::string, std::shared_ptr<const AnimatorData>> _files;
    std::vector<Ref<Animator>> _animators;
};

}  // namespace lake
