#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace lake {

class MoveObject;

/// Lets two fingers enlarge the location up to twice its size, and one move it about. It goes back when they lift.
class BackZoom final : public Component {
private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFrame() override;

    void Pinch(float distance);
    void Pan(Vec2 touch);
    /// As near to `position` as the picture can go and still cover the screen.
    void PlaceAt(Vec2 position);
    void Return();

    Ref<MoveObject> _moveObject;
    Vec2 _initPosition{};
    Vec2 _initSize{};
    std::optional<Vec2> _prevTouchPosition;
    std::optional<float> _minDistanceBetweenTouch;
    bool _zoomEnabled = false;
};

}  // namespace lake
