#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatedProperty.h"
#include "platform/scene/Component.h"

namespace lake {

class AnimatorRunner;
struct AnimatorData;
struct AnimatorState;

/// Plays the clips of a file under content/animators/ on its node and the nodes below (see docs/templates.md).
/// While it is disabled or inactive it stands still and keeps its state.
class Animator final : public Component {
public:
    float Speed = 1;

    /// Stays pending until a transition takes it, at the animators' next step at the earliest.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void ResetTriggers() { _pendingTriggers.clear(); }
    /// Jumps to the start of a state and shows its first pose at once.
    void Play(std::string_view state);

    [[nodiscard]] std::string StateName() const;
    /// At speed 1; none when there is no such clip.
    [[nodiscard]] std::optional<float> ClipLength(std::string_view clip) const;

private:
    friend class AnimatorRunner;

    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    /// Takes the authored pose, once; false without an animator file.
    bool Prepare();
    void Step(float seconds);
    /// At the end of a clip that leads nowhere, with nothing pending, where a step changes nothing.
    [[nodiscard]] bool IsSettled() const {
        return !_state || (_finished && _blendElapsed >= _blendTime && _pendingTriggers.empty());
    }
    void TakeTriggers();
    void Enter(const AnimatorState& state, float blendTime);
    void FireEventsUpTo(float time);
    void FireOwedEvents();
    void ShowPose();
    void SendClipEvent(const std::string& name);
    /// Back in its runner's list, when it has left.
    void Wake();
    /// With "{name}" replaced by the node's name.
    [[nodiscard]] std::string OwnName(std::string name) const;
    [[nodiscard]] const AnimatorState* FindState(std::string_view name) const;

    std::shared_ptr<const AnimatorData> _data;
    std::vector<AnimatedProperty> _properties;
    std::vector<SpriteRef> _sprites;
    std::vector<std::string> _pendingTriggers;
    const AnimatorState* _startState = nullptr;
    const AnimatorState* _state = nullptr;
    float _startPhase = 0;
    float _time = 0;
    float _blendTime = 0;
    float _blendElapsed = 0;
    std::size_t _nextEvent = 0;
    /// Counts the states entered, so that a step notices when one of its events changed the state.
    unsigned _entries = 0;
    bool _finished = false;
    /// The runner whose list it is in, which outlives it: another runner may be current when it wakes.
    AnimatorRunner* _runner = nullptr;
    /// Its place among the runner's animators, from 1, and whether it is in its list.
    std::uint64_t _runOrder = 0;
    bool _isListed = false;
};

}  // namespace lake
