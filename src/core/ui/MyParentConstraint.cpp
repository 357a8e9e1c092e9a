/*
 * Copies the linked node's position and angle to its own node in each late frame, or just logs a
 * message when nothing is linked.
 */
#include "core/ui/MyParentConstraint.h"

#include "core/util/Utility.h"
#include "platform/scene/Bindings.h"

namespace lake {

void MyParentConstraint::Bind(Bindings& bindings) {
    bindings.OptionalLink("parentObj", _parentObj);
}

void MyParentConstraint::OnLateFrame() {
    if (!_parentObj) {
        Utility::LogMessage(this, "Parent not attached!");
        return;
    }
    GetNode().SetPosition(_parentObj->Position());
    GetNode().SetAngle(_parentObj->Angle());
}

}  // namespace lake
