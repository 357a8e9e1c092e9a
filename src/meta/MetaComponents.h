/*
 * Declares the call that registers the meta components, needing no registry header.
 */
#pragma once

namespace lake {

class ComponentRegistry;

void RegisterMetaComponents(ComponentRegistry& registry);

}  // namespace lake
