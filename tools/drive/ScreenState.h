#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Json.h"
#include "platform/base/Math.h"

// What the widgets of the running game show and take, whatever the game is.
namespace lake {

class Node;

struct ReachableButton {
    std::string path;
    /// A tap here reaches it.
    Vec2 point{};
};

struct VisibleText {
    std::string path;
    std::string text;
    bool fits = true;
};

/// Whether the last whole names of the path are those.
bool PathEndsWith(std::string_view path, std::string_view end);

/// A point at which a tap lands on that widget, as near its middle as can be.
std::optional<Vec2> TapPointOf(const Node& widget);
/// The buttons that a tap would reach now and whose path ends so.
std::vector<ReachableButton> ReachableButtons(std::string_view pathEnd = {});
std::vector<VisibleText> VisibleTexts();

/// Between the world and the pixels of a screenshot, which count from the top left.
Vec2 FromPixels(Vec2 pixels);
/// Adds "x" and "y", in such pixels, to an object.
Json WithPixels(Json object, Vec2 worldPoint);

}  // namespace lake
