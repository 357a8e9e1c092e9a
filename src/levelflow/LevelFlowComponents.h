/*
 * Declares the call that registers the level flow's components.
 */
#pragma once

namespace lake {

class ComponentRegistry;

void RegisterLevelFlowComponents(ComponentRegistry& registry);

}  // namespace lake
