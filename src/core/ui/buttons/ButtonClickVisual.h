#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/PointerHandler.h"

namespace lake {

/// Makes a button dip, click and spring back when it is released. Disable it to switch that off.
class ButtonClickVisual final : public PointerHandler {
public:
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void SpringBack();

    float _clickDeltaScale = 0.1f;
    float _clickScaleTime = 0.1f;
    /// Before it springs back.
    float _delay = 0;
    Vec2 _initScale{1};
    Tween _press;
};

}  // namespace lake
