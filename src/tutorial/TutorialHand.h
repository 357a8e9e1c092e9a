#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

class Group;

/// The hand that points at what the player should tap. Its node's pivot is the fingertip.
class TutorialHand final : public Component {
public:
    /// It fades in at its first target, and travels to a later one. Without a target it stays where it is.
    void SetTarget(Node* target, float angle, Vec2 shift);
    void HideAndDestroy();

    /// One quick wobble of the object's size.
    static void BlinkTarget(Node* targetObj, Vec2 initialScale, float addDelay);

private:
    void Bind(Bindings& bindings) override;
    void OnLateFrame() override;

    void FadeTo(float alpha, float delay);

    Ref<Group> _rootObj;
    Ref<Node> _targetObj;
    Vec2 _shiftFromtarget{};
    float _moveSpeed = 3000;
    Tween _smoothChangeAlphaTween;
};

}  // namespace lake
