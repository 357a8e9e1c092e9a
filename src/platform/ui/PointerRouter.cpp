#include "platform/ui/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/layout/WidgetWalk.h"

namespace lake {

namespace {

/// A finger that strays no further than this still taps.
constexpr float kDragThreshold = 20;

std::vector<PointerHandler*> HandlersOn(const Node* node) {
    std::vector<PointerHandler*> handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && handler->IsRunning()) handlers.push_back(handler);
    }
    return handlers;
}

bool HasRunningHandler(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        return handler && handler->IsRunning();
    });
}

/// The nearest handler at or above `node` that accepts.
template <class Accepts>
PointerHandler* Bubble(const Node* node, Accepts accepts) {
    for (; node; node = node->Parent()) {
        if (!WidgetStateOf(*node).interactive) continue;
        for (PointerHandler* handler : HandlersOn(node)) {
            if (accepts(*handler)) return handler;
        }
    }
    return nullptr;
}

bool IsInteractive(const Node& node) {
    const Button* button = node.Get<Button>();
    return WidgetStateOf(node).interactive && (!button || button->IsInteractive());
}

}  // namespace

Node* PointerRouter::WidgetAt(Vec2 point) {
    Node* topmost = nullptr;
    Sorting highest;
    WalkWidgets(World::Get().Root(), [&](Node& node, const WidgetState& state) {
        if (!state.blocksTaps) return false;
        const bool couldWin = !topmost || state.sorting >= highest;
        // A node without components has no handler, so its rectangle isn't worked out.
        const bool canTake = !node.Components().empty();
        if (couldWin && canTake && state.clip.Contains(point) && node.Contains(point) && HasRunningHandler(node)) {
            topmost = &node;
            highest = state.sorting;
        }
        return true;
    });
    return topmost;
}

Button* PointerRouter::SelectedButton() {
    return Get()._selected.Get();
}

void PointerRouter::RunFrame() {
    const Input::Pointer pointer = Input::Get().WidgetPointer();
    _event.delta = pointer.position - _event.position;
    _event.position = pointer.position;

    if (pointer.wentDown) {
        Press();
    } else if (pointer.isDown || pointer.wentUp) {
        Move();
    }
    if (pointer.wentUp) Release();

    for (const InputEvent& event : Input::Events()) {
        if (event.kind != InputEvent::Kind::Wheel) continue;
        Bubble(WidgetAt(event.position), [&](PointerHandler& handler) { return handler.OnWheel(event.wheel); });
    }
}

void PointerRouter::Cancel() {
    CancelPress();
    EndDrag();
}

void PointerRouter::Press() {
    _event.pressPosition = _event.position;
    _event.delta = Vec2(0);

    Node* hit = WidgetAt(_event.position);
    _dragHandler = Bubble(hit, [](const PointerHandler& handler) { return handler.TakesDrags(); });
    // A widget that doesn't answer still hears its release, so that it can show that it was touched; but a press
    // that it didn't take never ends in a click, even if it answers by then.
    _pressed = hit;
    _pressAnswered = hit && IsInteractive(*hit);
    _selected = _pressAnswered ? hit->Get<Button>() : nullptr;
    if (_pressAnswered) {
        for (PointerHandler* handler : HandlersOn(hit)) handler->OnPointerDown(_event);
    }
}

void PointerRouter::Move() {
    if (!_dragHandler || !_dragHandler->IsRunning()) return;
    if (!_dragging) {
        if (glm::distance(_event.position, _event.pressPosition) <= kDragThreshold) return;
        _dragging = true;
        _selected = nullptr;
        CancelPress();
        _dragHandler->OnDragBegin(_event);
    }
    if (_dragHandler && _event.delta != Vec2(0)) _dragHandler->OnDrag(_event);
}

void PointerRouter::Release() {
    if (const Node* pressed = std::exchange(_pressed, nullptr).Get()) {
        const bool isClick = _pressAnswered && IsInteractive(*pressed) && WidgetAt(_event.position) == pressed;
        for (PointerHandler* handler : HandlersOn(pressed)) handler->OnPointerUp(_event);
        for (PointerHandler* handler : HandlersOn(isClick ? pressed : nullptr)) handler->OnPointerClick(_event);
    }
    Cancel();
}

void PointerRouter::CancelPress() {
    for (PointerHandler* handler : HandlersOn(std::exchange(_pressed, nullptr).Get())) handler->OnPointerCancel();
}

void PointerRouter::EndDrag() {
    const Ref<PointerHandler> handler = std::exchange(_dragHandler, nullptr);
    if (std::exchange(_dragging, false) && handler) handler->OnDragEnd(_event);
}

}  // namespace lake
