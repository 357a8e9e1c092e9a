/*
 * Declares the one function that adds the shop's components to a registry.
 */
#pragma once

namespace lake {

class ComponentRegistry;

void RegisterShopComponents(ComponentRegistry& registry);

}  // namespace lake
