/*
 * Gives a drawable its own sorting if a layer or an order is bound, with a default for the other.
 */
#include "platform/render/Drawable.h"

#include "platform/scene/Bindings.h"

namespace lake {

void Drawable::BindOwnSorting(Bindings& bindings) {
    std::optional<SortingLayer> layer;
    std::optional<int> order;
    bindings.Value("layer", layer);
    bindings.Value("order", order);
    if (layer || order) OwnSorting = Sorting{layer.value_or(SortingLayer::Default), order.value_or(0)};
}

}  // namespace lake
