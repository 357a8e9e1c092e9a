/*
 * Declares the call that registers the core components by name.
 */
#pragma once

namespace lake {

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace lake
