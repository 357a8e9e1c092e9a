#include "platform/ui/PointerRouter.h"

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

/// Whether a walk of the widgets from `root` reaches `node`: the walk goes down through active nodes only, and doesn't
/// ask it of the root. A handler's own running flag can't settle this, since a hook that runs while its node is being
/// switched off or destroyed sees the flags of the handlers that haven't heard it yet.
bool IsWalkedFrom(const Node& root, const Node& node) {
    const Node* above = &node;
    for (; above->Parent(); above = above->Parent()) {
        if (!above->IsActive()) return false;
    }
    return above == &root;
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
    // The topmost node is the one with the highest sorting and, among equals, the last in tree order, as a walk of
    // the whole tree would keep it. Only a node with a handler can be it, and handlers are far fewer than nodes, so
    // their list is searched instead: the cheap tests first, and the state above a node only for those that hold the
    // point. Nothing here makes or frees a handler, so the list holds still.
    const Node& root = World::Get().Root();
    Node* topmost = nullptr;
    Sorting highest;
    for (PointerHandler* handler : PointerHandler::All()) {
        if (!handler->IsRunning()) continue;
        Node& node = handler->GetNode();
        if (&node == topmost || !node.Contains(point) || !IsWalkedFrom(root, node)) continue;
        const WidgetState state = WidgetStateOf(node);
        if (!state.blocksTaps || !state.clip.Contains(point)) continue;
        if (topmost && (state.sorting < highest || (state.sorting == highest && node.ComesBefore(*topmost)))) continue;
        topmost = &node;
        highest = state.sorting;
    }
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
