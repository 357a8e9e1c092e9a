/*
 * Remembers an object's parent while it is lent out, and runs a pulse that starts itself again
 * after each beat until the focus is off.
 */
#include "tutorial/ObjectForInteraction.h"

#include "platform/scene/Bindings.h"

namespace lake {

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.6f;

}  // namespace

void ObjectForInteraction::Bind(Bindings& bindings) {
    bindings.Enum("nameObjectForInteraction", _name, {"LevelStartButton", "PlayGameButton", "OpenCardInDeck"});
}

// Must be paired with `AttachToParent`: a second call before that would remember the borrower as
// the parent.
void ObjectForInteraction::AttachTo(Node& to) {
    _parent = GetNode().Parent();
    GetNode().SetParent(to);
}

void ObjectForInteraction::AttachToParent() {
    if (_parent) GetNode().SetParent(*_parent);
}

void ObjectForInteraction::StartFocus() {
    _focusEnable = true;
    if (!_pulse && _name != NameObjectForInteraction::OpenCardInDeck) Pulse();
}

void ObjectForInteraction::Pulse() {
    // The flag is read only between beats, of 0.6 s up and 0.6 s down, so a stopped pulse still
    // ends at scale 1.
    if (!_focusEnable) return;
    _pulse = TweenScale(GetNode(), kPulseScale, kPulseTime).OnComplete(*this, [this] {
        _pulse = TweenScale(GetNode(), 1, kPulseTime).OnComplete(*this, [this] { Pulse(); });
    });
}

}  // namespace lake
