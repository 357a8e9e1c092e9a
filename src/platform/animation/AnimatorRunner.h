#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/base/Current.h"

namespace lake {

/// Keeps the animator files that were read, and steps every running animator once a frame, in the order in which they
/// were made. Most of them stand at the end of a clip that doesn't loop, where a step changes nothing: those leave the
/// list and come back in their place once a trigger or a new state wakes them, so that a frame doesn't fetch them all.
class AnimatorRunner final : public Current<AnimatorRunner> {
public:
    /// Null when the file is missing or has no clip.
    std::shared_ptr<const AnimatorData> Load(const std::string& name);
    void Add(Animator& animator);
    /// Back in the list, when it has left.
    void Wake(Animator& animator);

    void RunFrame();

private:
    struct Entry {
        Ref<Animator> animator;
        std::uint64_t order = 0;
    };

    std::map<std::string, std::shared_ptr<const AnimatorData>> _files;
    std::vector<Entry> _animators;
    std::uint64_t _added = 0;
    /// While the list runs, the entry whose step is running.
    std::size_t _at = 0;
    bool _isRunning = false;
};

}  // namespace lake
