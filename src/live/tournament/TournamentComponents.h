/*
 * Declares the one call that registers the tournament feature's components.
 */
#pragma once

namespace lake {

class ComponentRegistry;

void RegisterTournamentComponents(ComponentRegistry& registry);

}  // namespace lake
