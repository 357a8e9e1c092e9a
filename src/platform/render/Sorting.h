#pragma once

#include <compare>
#include <string_view>

namespace lake {

/// From back to front.
enum class SortingLayer { Background, Default, ViewBuildingLayer, CardLayer, InterfaceLayer, DialogLayer, Overlay };

/// A place in the drawing order, which is also the order in which widgets get a tap.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

/// By its name here, as in "CardLayer".
bool Parse(std::string_view text, SortingLayer& out);

}  // namespace lake
