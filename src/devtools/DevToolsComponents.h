/*
 * Declares the registration entry point, needing just a forward-declared registry.
 */
#pragma once

namespace lake {

class ComponentRegistry;

void RegisterDevToolsComponents(ComponentRegistry& registry);

}  // namespace lake
