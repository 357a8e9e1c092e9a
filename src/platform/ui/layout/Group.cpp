/*
 * Binds the fields that the widget walk combines from the root down.
 */
#include "platform/ui/layout/Group.h"

#include "platform/scene/Bindings.h"

namespace lake {

void Group::Bind(Bindings& bindings) {
    bindings.Value("alpha", Alpha);
    bindings.Value("interactive", Interactive);
    bindings.Value("blocksTaps", BlocksTaps);
}

}  // namespace lake
