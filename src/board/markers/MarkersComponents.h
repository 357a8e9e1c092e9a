#pragma once

namespace lake {

class ComponentRegistry;

/// The markers, the combo bar and the start boosters.
void RegisterMarkersComponents(ComponentRegistry& registry);

}  // namespace lake
