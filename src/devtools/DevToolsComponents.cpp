/*
 * Registers the tester panel's class under the name "CheaterDialog".
 */
#include "devtools/DevToolsComponents.h"

#include "devtools/CheaterDialog.h"
#include "platform/scene/Templates.h"

namespace lake {

void RegisterDevToolsComponents(ComponentRegistry& registry) {
    registry.Add<CheaterDialog>("CheaterDialog");
}

}  // namespace lake
