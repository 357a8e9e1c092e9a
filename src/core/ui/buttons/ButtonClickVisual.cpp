#include "core/ui/buttons/ButtonClickVisual.h"

#include "core/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"

namespace lake {

void ButtonClickVisual::Bind(Bindings& bindings) {
    bindings.Value("clickDeltaScale", _clickDeltaScale);
    bindings.Value("clickScaleTime", _clickScaleTime);
    bindings.Value("delay", _delay);
}

void ButtonClickVisual::OnCreate() {
    _initScale = GetNode().Scale();
}

void ButtonClickVisual::OnPointerUp(const PointerEvent& event) {
    Node& node = GetNode();
    const auto* button = node.Get<Button>();
    if (_press || !node.Contains(event.position) || (button && !button->IsInteractive())) return;
    _press = TweenScale(node, node.Scale() - _clickDeltaScale, _clickScaleTime);
    _press.OnComplete(*this, [this] { SpringBack(); });
}

void ButtonClickVisual::SpringBack() {
    PlaySound("button_click");
    _press = TweenScale(GetNode(), _initScale, _clickScaleTime).After(_delay);
}

}  // namespace lake
