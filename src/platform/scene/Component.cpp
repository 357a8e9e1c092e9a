/*
 * Decides when a component runs, from its own switch, its creation and its node's activity, and
 * tells it through its hooks when that changes.
 */
#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace lake {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncRunning();
}

bool Component::SendEvent(std::string_view name) {
    const auto event = std::ranges::find(_events, name, &Event::name);
    if (event == _events.end()) return false;
    event->handler();
    return true;
}

void Component::Create() {
    _world = &World::Get();
    _world->Enlist(*this);
    OnCreate();
    // Set after the hook, so that a `SetEnabled` inside `OnCreate` just stores the switch;
    // `SyncRunning` sends `OnEnable` later.
    _created = true;
}

void Component::SyncRunning() {
    const bool shouldRun = _created && _enabled && _node->IsActiveInTree();
    if (shouldRun == _running) return;
    // Stored before the hook, which may switch the component again and must find the new state.
    _running = shouldRun;
    if (_running) {
        if (_started) {
            _world->Relist(*this);
        } else {
            _world->_mayStart = true;
        }
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace lake
