/*
 * Turns the exact name of a sorting layer into its value; an unknown name leaves `out` untouched.
 */
#include "platform/render/Sorting.h"

#include <algorithm>
#include <array>

namespace lake {

bool Parse(std::string_view text, SortingLayer& out) {
    // The order must match `SortingLayer`, since the index becomes the value: "CardLayer" stands
    // at 3 in both.
    static constexpr std::array kNames{"Background",  "Default", "ViewBuildingLayer", "CardLayer", "InterfaceLayer",
                                       "DialogLayer", "Overlay"};
    const auto* found = std::find(kNames.begin(), kNames.end(), text);
    if (found == kNames.end()) return false;
    out = static_cast<SortingLayer>(found - kNames.begin());
    return true;
}

}  // namespace lake
