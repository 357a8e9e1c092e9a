#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatedProperty.h"
#include "platform/tween/Ease.h"

namespace lake {

struct Keyframe {
    float time = 0;
    PropertyValue value{};
    /// Shapes the way to this key.
    Ease ease = Ease::Linear;
};

struct AnimationTrack {
    /// An index into the animator's targets.
    std::size_t target = 0;
    bool inSteps = false;
    /// At least one, in order of time.
    std::vector<Keyframe> keys;

    [[nodiscard]] PropertyValue At(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    bool always = false;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;
};

struct AnimatorState {
    std::string name;
    /// An index into the animator's clips.
    std::size_t clip = 0;
    std::string next;
};

struct AnimatorTransition {
    std::string trigger;
    /// Empty for any state.
    std::vector<std::string> from;
    /// Empty when the trigger is only swallowed.
    std::string to;
    bool atEnd = false;
    float blend = 0;
};

/// A property that at least one clip keys.
struct AnimationTarget {
    std::string node;
    Property property = Property::X;
    bool optional = false;
    std::string place;
};

/// One animator file, shared by all who play it.
struct AnimatorData {
    std::string file;
    std::vector<AnimationTarget> targets;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> spriteNames;
};

/// Reads "animators/<name>.xml". What is malformed is reported and left out; null when no clip remains.
std::shared_ptr<const AnimatorData> ReadAnimator(std::string_view name);

}  // namespace lake
