/*
 * Runs a pinch as a small state machine on the touches of each frame. Two fingers begin it, and it
 * takes the carousel and the move object out of action; then two scale, one pans, and none sends
 * the picture home, after which both are given back.
 */
#include "meta/carousel/BackZoom.h"

#include <algorithm>

#include "core/Game.h"
#include "meta/carousel/MoveObject.h"
#include "meta/carousel/ScrollScreen.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Screen.h"

namespace lake {

namespace {

constexpr float kReturnTime = 0.3f;
/// The picture counts as being in its place within this many pixels.
constexpr float kPlaceTolerance = 0.5f;

}  // namespace

void BackZoom::Bind(Bindings& bindings) {
    bindings.Link("moveObject", _moveObject);
}

void BackZoom::OnCreate() {
    _initPosition = GetNode().LocalPosition();
    _initSize = GetNode().Size();
}

void BackZoom::OnFrame() {
    const auto touches = Input::Touches();
    if (!_zoomEnabled) {
        // Keeps a new pinch from starting while the picture is still on its way back.
        const bool isInPlace = glm::distance(GetNode().LocalPosition(), _initPosition) < kPlaceTolerance;
        if (touches.size() != 2 || !isInPlace || !Carousel()->Enable()) return;
        _zoomEnabled = true;
        _moveObject->SetEnabled(false);
        Carousel()->SetEnable(false);
    }

    if (touches.size() == 2) {
        Pinch(glm::distance(touches[0].position, touches[1].position));
    } else if (touches.size() == 1) {
        Pan(touches[0].position);
    } else {
        Return();
    }
}

void BackZoom::Pinch(float distance) {
    _prevTouchPosition.reset();
    // The scale is measured from the smallest gap so far, so it can't fall below 1. On a screen
    // 1000 wide, a gap growing from 200 to 700 gives 1.5.
    const float minDistance = std::min(_minDistanceBetweenTouch.value_or(distance), distance);
    _minDistanceBetweenTouch = minDistance;
    GetNode().SetScale(1 + InverseLerp(0, Screen::Size().x, distance - minDistance));
    PlaceAt(GetNode().LocalPosition());
}

void BackZoom::Pan(Vec2 touch) {
    // The first frame of a pan has no previous touch and moves nothing, which avoids a jump after
    // a pinch.
    PlaceAt(GetNode().LocalPosition() + touch - _prevTouchPosition.value_or(touch));
    _prevTouchPosition = touch;
}

void BackZoom::PlaceAt(Vec2 position) {
    // A picture 1000 wide at scale 1.5 may shift 250 either way.
    const Vec2 reach = _initSize * (GetNode().Scale() - 1.f) / 2.f;
    GetNode().SetLocalPosition(glm::clamp(position, _initPosition - reach, _initPosition + reach));
}

void BackZoom::Return() {
    _zoomEnabled = false;
    _minDistanceBetweenTouch.reset();
    _prevTouchPosition.reset();
    TweenScale(GetNode(), 1, kReturnTime);
    TweenMoveLocal(GetNode(), _initPosition, kReturnTime).OnComplete(*this, [this] {
        _moveObject->SetEnabled(true);
        // A finger of the pinch may have tapped a button; its dialog gives the carousel back.
        if (Dialogs().CountDialogs() == 0) Carousel()->SetEnable(true);
    });
}

}  // namespace lake
