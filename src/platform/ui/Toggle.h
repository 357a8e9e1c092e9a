#pragma once

#include "platform/base/Callback.h"
#include "platform/ui/PointerHandler.h"

namespace lake {

/// A tick box: a tap flips it, and its checkmark shows while it is on.
class Toggle final : public PointerHandler {
public:
    Signal<bool> Changed;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    /// Tells the listeners when that changes it.
    void SetOn(bool isOn);

    void OnPointerClick(const PointerEvent&) override { SetOn(!_isOn); }

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    Ref<Node> _checkmark;
    bool _isOn = false;
};

}  // namespace lake
