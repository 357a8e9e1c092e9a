#pragma once

#include "platform/base/Current.h"
#include "platform/ui/PointerHandler.h"

namespace lake {

class Button;

/// Turns the pointer into presses, clicks and drags on widgets.
class PointerRouter final : public Current<PointerRouter> {
public:
    /// The topmost node that takes the pointer at a world point, interactive or not.
    static Node* WidgetAt(Vec2 point);
    /// The button on which the last press began; null when it began anywhere else.
    static Button* SelectedButton();

    void RunFrame();
    /// Ends a press or a drag without a click.
    void Cancel();

private:
    void Press();
    void Move();
    void Release();
    void CancelPress();
    void EndDrag();

    PointerEvent _event;
    Ref<Node> _pressed;
    /// The pressed node was interactive when the press began.
    bool _pressAnswered = false;
    Ref<PointerHandler> _dragHandler;
    Ref<Button> _selected;
    bool _dragging = false;
};

}  // namespace lake
