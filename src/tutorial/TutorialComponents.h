/*
 * Declares the one call that registers the tutorial's components.
 */
#pragma once

namespace lake {

class ComponentRegistry;

void RegisterTutorialComponents(ComponentRegistry& registry);

}  // namespace lake
