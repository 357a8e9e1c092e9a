#include "core/ui/buttons/ButtonClickVisual.h"

#include "core/Game.h"
#include "core/util/Utility.h"
#include "platform/scene/Bindings.h"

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
    // Also on a button that doesn't answer yet, such as one on a dialog that is still sliding in.
    if (_press || !node.Contains(event.position)) return;
    _press = TweenScale(node, Utility::AddDelta(node.Scale(), -_clickDeltaScale), _clickScaleTime);
    _press.OnComplete(*this, [this] { SpringBack(); });
}

void ButtonClickVisual::SpringBack() {
    PlaySound("button_click");
    _press = TweenScale(GetNode(), _initScale, _clickScaleTime).After(_delay);
}

}  // namespace lake
