/*
 * Puts the children of the listed nodes at this node's position every late frame; the listed nodes
 * themselves aren't moved.
 */
#include "meta/carousel/MoveObject.h"

#include "platform/scene/Bindings.h"

namespace lake {

void MoveObject::Bind(Bindings& bindings) {
    bindings.Link("objects", m_objects);
}

void MoveObject::OnLateFrame() {
    for (const Ref<Node>& object : m_objects) {
        for (int i = 0; i < object->ChildCount(); ++i) object->Child(i).SetPosition(GetNode().Position());
    }
}

}  // namespace lake
