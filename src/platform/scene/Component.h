#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.h"

namespace lake {

class Bindings;
class Node;
class World;

/// A behaviour or a look on a node. The hooks are private here: override the ones you need, and the scene stops
/// calling those you don't.
class Component : public Object {
public:
    [[nodiscard]] Node& GetNode() const { return *_node; }

    /// Its own switch, apart from whether its node is active.
    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the tree.
    [[nodiscard]] bool IsRunning() const { return _running; }

    /// Runs the handler that `Bindings::Event` gave this name; false when there is none.
    bool SendEvent(std::string_view name);

private:
    friend class Bindings;
    friend class Node;
    friend class TemplateBuilder;
    friend class World;

    /// Names the references, authored values and clip events that a template gives this component.
    virtual void Bind(Bindings&) {}
    /// Inside instantiation, once the whole template is bound, active or not. Children come before their parent.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first `OnFrame`; never inside instantiation, so an opener can call `Init` in between.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() { _wantsFixedStep = false; }
    virtual void OnFrame() { _wantsFrame = false; }
    /// After animators and tweens.
    virtual void OnLateFrame() { _wantsLateFrame = false; }
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    /// Everything that is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    void Create();
    /// Sends `OnEnable` or `OnDisable` when the switches now say otherwise than what it last heard.
    void SyncRunning();

    struct Event {
        std::string name;
        std::function<void()> handler;
    };

    Node* _node = nullptr;
    /// The world whose lists it is in, which outlives it: another world may be current when it runs again.
    World* _world = nullptr;
    std::vector<Event> _events;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _wantsFixedStep = true;
    bool _wantsFrame = true;
    bool _wantsLateFrame = true;
    /// Where it stands in the world's lists of steps, and whether it is in each.
    std::uint64_t _startOrder = 0;
    bool _listedForFixedSteps = false;
    bool _listedForFrames = false;
    bool _listedForLateFrames = false;
};

}  // namespace lake
