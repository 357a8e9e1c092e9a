#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

enum class NameObjectForInteraction { LevelStartButton, PlayGameButton, OpenCardInDeck };

/// Lets an object be lent to another parent, and a Play button call for a tap by pulsing.
class ObjectForInteraction final : public Component {
public:
    [[nodiscard]] NameObjectForInteraction GetNameObjectForInteraction() const { return _name; }

    void AttachTo(Node& to);
    void AttachToParent();
    void StartFocus();
    /// The running pulse goes on until the object is back at its size.
    void StopFocus() { _focusEnable = false; }

private:
    void Bind(Bindings& bindings) override;

    void Pulse();

    NameObjectForInteraction _name = NameObjectForInteraction::LevelStartButton;
    Ref<Node> _parent;
    Tween _pulse;
    bool _focusEnable = false;
};

}  // namespace lake
