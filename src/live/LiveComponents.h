/*
 * Declares the one call that registers the live events' components.
 */
#pragma once

namespace lake {

class ComponentRegistry;

void RegisterLiveComponents(ComponentRegistry& registry);

}  // namespace lake
