/*
 * Plays the states of an animator file on the nodes below its own. Bind loads the data and picks
 * the start state, Prepare looks up the keyed nodes and sprites, and Enter switches state when a
 * trigger, a clip's end or Play asks for it. Step moves the time on, sends the clip's events and
 * writes the pose through the AnimatedProperty list. Event handlers run in the midst of this and
 * may call back into the animator, so _entries counts state changes and the loops compare it to
 * notice one.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/animation/AnimatorData.h"
#include "platform/animation/AnimatorRunner.h"
#include "platform/base/Diagnostics.h"
#include "platform/scene/Bindings.h"

namespace lake {

namespace {

/// Wider than the tweens' own slack, so that a clip never ends after a delayed call of its length.
constexpr float kSlack = 1e-3f;
/// Ends a step that goes round in states of no length.
constexpr int kMaxClipEndsInOneStep = 1000;

// Tries the path from the top first, then from a descendant at any depth that bears its first
// name. Without a slash, the min makes the whole path that name.
Node* FindTarget(Node& top, const std::string& path) {
    if (Node* node = top.Find(path)) return node;
    const std::size_t slash = std::min(path.find('/'), path.size());
    Node* start = top.FindDescendant(path.substr(0, slash));
    return start ? start->Find(path.substr(slash)) : nullptr;
}

}  // namespace

void Animator::Bind(Bindings& bindings) {
    std::string file;
    std::string state;
    bindings.Value("file", file);
    bindings.Value("state", state);
    bindings.Value("speed", Speed);
    bindings.Value("phase", _startPhase);

    _data = AnimatorRunner::Get().Load(file);
    if (!_data) return bindings.Fail("file", "names no animator: \"" + file + "\"");

    _startState = state.empty() ? nullptr : FindState(state);
    if (!_startState && !state.empty()) bindings.Fail("state", "is not in the file: \"" + state + "\"");
    // An empty or unknown name falls back to the file's first state.
    if (!_startState) _startState = &_data->states.front();

    for (const AnimationTarget& target : _data->targets) {
        if (!target.optional && !FindTarget(GetNode(), target.node)) {
            bindings.Fail("file", fmt::format("keys \"{}\" at {}, which is not below", target.node, target.place));
        }
    }
}

void Animator::OnCreate() {
    AnimatorRunner::Get().Add(*this);
    // Play may have come before this call; its state then stays, and the start phase is not
    // applied.
    if (_state || !Prepare()) return;
    Enter(*_startState, 0);

    const AnimationClip& clip = _data->clips[_state->clip];
    // The phase is a share of the clip: 0.25 of a two-second clip starts at 0.5. Events before
    // that point are skipped for this run, those marked as always included.
    _time = _startPhase * clip.length;
    while (_nextEvent < clip.events.size() && clip.events[_nextEvent].time < _time) ++_nextEvent;
    ShowPose();
}

bool Animator::Prepare() {
    if (!_data) return false;
    // There is one property for each target, so equal sizes mean the work is done. It must not be
    // repeated later, because the properties take the pose they find as the authored one.
    if (_properties.size() == _data->targets.size()) return true;
    for (const AnimationTarget& target : _data->targets) {
        _properties.emplace_back(FindTarget(GetNode(), target.node), target.property);
    }
    for (const std::string& name : _data->spriteNames) _sprites.push_back(LoadSprite(name));
    return true;
}

void Animator::SetTrigger(std::string_view name) {
    if (!_data) return;
    if (std::ranges::find(_data->transitions, name, &AnimatorTransition::trigger) == _data->transitions.end()) {
        return ReportMissing(fmt::format("trigger \"{}\" in animator {}", name, _data->file));
    }
    // A trigger waits at most once; setting it again moves it to the back of the queue.
    ResetTrigger(name);
    _pendingTriggers.emplace_back(name);
    Wake();
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(_pendingTriggers, name);
}

void Animator::Play(std::string_view state) {
    if (!Prepare()) return;
    const AnimatorState* found = FindState(state);
    if (!found) return ReportMissing(fmt::format("state \"{}\" in animator {}", state, _data->file));
    Enter(*found, 0);
    // Shows the first pose at once, while events at time 0 wait for the next step.
    ShowPose();
}

std::string Animator::StateName() const {
    return _state ? OwnName(_state->name) : "";
}

std::optional<float> Animator::ClipLength(std::string_view clip) const {
    if (!_data) return std::nullopt;
    for (const AnimationClip& candidate : _data->clips) {
        if (OwnName(candidate.name) == clip) return candidate.length;
    }
    return std::nullopt;
}

void Animator::Step(float seconds) {
    if (!_state) return;
    // Comes before the check for rest, so that a trigger can lead out of a finished state.
    TakeTriggers();
    if (_finished && _blendElapsed >= _blendTime) return;
    _blendElapsed += seconds;

    for (int ends = 0; !_finished && ends < kMaxClipEndsInOneStep; ++ends) {
        const AnimationClip& clip = _data->clips[_state->clip];
        const unsigned entries = _entries;
        // Time left over goes to the next state. With a clip of 1 second, a time of 0.9 and a step
        // of 0.25, the next one starts 0.15 seconds in.
        const float beyondEnd = _time + seconds - clip.length;
        _time = std::min(_time + seconds, clip.length);
        FireEventsUpTo(_time + kSlack);
        // A handler may have entered another state or destroyed this object; the rest of the step
        // is then dropped. A clip within the slack of its end counts as ended.
        if (entries != _entries || !IsAlive() || beyondEnd < -kSlack) break;

        seconds = std::max(beyondEnd, 0.f);
        _time = clip.length;
        // Set before the triggers are taken, as transitions marked atEnd wait for it.
        _finished = true;
        TakeTriggers();
        // A transition has taken over, and the leftover time is played in its state.
        if (entries != _entries) continue;
        // A loop enters its own state again, which rewinds the events too. Without a next state
        // the clip stays finished and holds its last pose.
        if (const AnimatorState* next = clip.loop ? _state : FindState(_state->next)) Enter(*next, 0);
    }
    ShowPose();
}

// Takes the waiting triggers from the oldest on, each with the first transition in the file that
// fits. One that fits none stays in the queue, for example until the clip ends.
void Animator::TakeTriggers() {
    for (std::size_t i = 0; i < _pendingTriggers.size();) {
        const auto transition = std::ranges::find_if(_data->transitions, [&](const AnimatorTransition& candidate) {
            const auto& from = candidate.from;
            return candidate.trigger == _pendingTriggers[i] && (_finished || !candidate.atEnd) &&
                   (from.empty() || std::ranges::find(from, _state->name) != from.end());
        });
        if (transition == _data->transitions.end()) {
            ++i;
            continue;
        }
        // Removed before Enter, whose events may run handlers that change this list.
        _pendingTriggers.erase(_pendingTriggers.begin() + static_cast<std::ptrdiff_t>(i));
        if (const AnimatorState* to = FindState(transition->to)) Enter(*to, transition->blend);
        // Starts over, since the new state may accept triggers that the old one passed over.
        i = 0;
    }
}

void Animator::Enter(const AnimatorState& state, float blendTime) {
    // Has to run while _state still names the state being left.
    FireOwedEvents();
    _state = &state;
    ++_entries;
    _time = 0;
    _nextEvent = 0;
    _finished = false;
    _blendTime = blendTime;
    _blendElapsed = 0;
    // Blends start from what is on show, so that breaking into a running blend causes no jump.
    for (AnimatedProperty& property : _properties) property.BlendFrom = property.Shown;
    Wake();
}

void Animator::FireEventsUpTo(float time) {
    const std::vector<AnimationEvent>& events = _data->clips[_state->clip].events;
    const unsigned entries = _entries;
    while (entries == _entries && _nextEvent < events.size() && events[_nextEvent].time <= time) {
        // The index moves on before the handler runs, so a call back into the animator can't send
        // the same event twice.
        SendClipEvent(events[_nextEvent++].name);
    }
}

// Sends what is left of a clip that is cut short, but just the events marked as always. The state
// is read anew each round because a handler may change it.
void Animator::FireOwedEvents() {
    while (_state && _nextEvent < _data->clips[_state->clip].events.size()) {
        const AnimationEvent& event = _data->clips[_state->clip].events[_nextEvent++];
        if (event.always) SendClipEvent(event.name);
    }
}

void Animator::ShowPose() {
    const AnimationClip& clip = _data->clips[_state->clip];
    const bool isBlending = _blendElapsed < _blendTime;
    const float blend = isBlending ? Eased(Ease::InOutSine, _blendElapsed / _blendTime) : 1;

    for (std::size_t i = 0; i < _properties.size(); ++i) {
        AnimatedProperty& property = _properties[i];
        const auto track = std::ranges::find(clip.tracks, i, &AnimationTrack::target);
        const bool isKeyed = track != clip.tracks.end();
        // A property that is neither keyed nor displaced is left alone, so other code can move it
        // meanwhile.
        if (!isKeyed && !property.IsDisplaced) continue;

        PropertyValue value = isKeyed ? track->At(_time) : property.Rest();
        // Values that change in steps can't stand halfway, so they switch at the start of the
        // blend. The others go from 10 to 20 by way of 15 at half blend.
        if (isBlending && !ChangesInSteps(_data->targets[i].property)) {
            value = property.BlendFrom + (value - property.BlendFrom) * blend;
        }
        // A property without keys stays marked while it blends back; the first pose after the
        // blend sets its exact rest value and clears the mark.
        property.IsDisplaced = isKeyed || isBlending;
        property.Show(value, _sprites);
    }
}

// Offers the event to the components of this node, then of each parent in turn, and stops at the
// first that takes it.
void Animator::SendClipEvent(const std::string& name) {
    if (!IsAlive()) return;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->SendEvent(name)) return;
        }
    }
    ReportMissing(fmt::format("handler \"{}\" above {}", name, GetNode().Path()));
}

void Animator::Wake() {
    if (_runner) _runner->Wake(*this);
}

std::string Animator::OwnName(std::string name) const {
    constexpr std::string_view kPlaceholder = "{name}";
    const std::size_t place = name.find(kPlaceholder);
    // On a node called "Door", "{name}_open" becomes "Door_open".
    return place == std::string::npos ? name : name.replace(place, kPlaceholder.size(), GetNode().Name);
}

// Accepts a state's name as written in the file or with the node's name filled in; an empty name
// gives null.
const AnimatorState* Animator::FindState(std::string_view name) const {
    if (name.empty()) return nullptr;
    const auto found = std::ranges::find_if(
        _data->states, [&](const AnimatorState& state) { return state.name == name || OwnName(state.name) == name; });
    return found == _data->states.end() ? nullptr : &*found;
}

}  // namespace lake
