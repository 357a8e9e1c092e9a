/*
 * Walks the widget tree from the world's root to find the buttons a tap would reach and the texts
 * that can be seen. Whether a button is reachable is asked of the pointer router at sample points,
 * so one that is wholly covered drops out.
 */
#include "drive/ScreenState.h"

#include <cmath>

#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/WidgetWalk.h"

namespace lake {

namespace {

constexpr float kFaintestVisible = 0.01f;

Rect VisiblePartOf(const Node& node) {
    return node.WorldBounds().Intersection(WidgetStateOf(node).clip);
}

}  // namespace

bool PathEndsWith(std::string_view path, std::string_view end) {
    if (end.empty() || path == end) return true;
    // The match must begin at a whole name: "ButtonPlay" fits "Root/ButtonPlay" but not
    // "Root/BigButtonPlay". Equal strings were answered above, so the path is longer here and the
    // index stays in range.
    return path.ends_with(end) && path[path.size() - end.size() - 1] == '/';
}

std::optional<Vec2> TapPointOf(const Node& widget) {
    const Rect visible = VisiblePartOf(widget);
    if (visible.IsEmpty()) return std::nullopt;
    // Tries the middle of the visible part, then left and right of it, then the other two rows. A
    // part of 200x100 at the origin is tried at (100, 50), (30, 50), (170, 50), (100, 85) and so
    // on.
    for (const float y : {0.5f, 0.85f, 0.15f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            // Rounded before the test, so the point given back is the very one the router was
            // asked about.
            const Vec2 point = glm::round(visible.min + visible.Size() * Vec2(x, y));
            if (PointerRouter::WidgetAt(point) == &widget) return point;
        }
    }
    return std::nullopt;
}

std::vector<ReachableButton> ReachableButtons(std::string_view pathEnd) {
    std::vector<ReachableButton> buttons;
    WalkWidgets(World::Get().Root(), [&](const Node& node, const WidgetState& state) {
        const Button* button = node.Get<Button>();
        if (button && button->AnswersTaps() && PathEndsWith(node.Path(), pathEnd)) {
            if (const auto point = TapPointOf(node)) buttons.push_back({node.Path(), *point});
        }
        return state.interactive && state.blocksTaps;
    });
    return buttons;
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    WalkWidgets(World::Get().Root(), [&](const Node& node, const WidgetState& state) {
        if (state.alpha < kFaintestVisible || node.ToWorld().IsFlat()) return false;
        const Text* text = node.Get<Text>();
        if (!text || !text->IsRunning() || text->GetText().empty() || text->Tint.a < kFaintestVisible) return true;
        // The position alone is enough, which lets through a text whose bounds come out empty.
        if (state.clip.Contains(node.Position()) || !VisiblePartOf(node).IsEmpty()) {
            texts.push_back({node.Path(), text->VisibleText(), text->Fits()});
        }
        return true;
    });
    return texts;
}

// The y axis turns over: with bounds from (-540, -960) to (540, 960), pixel (0, 0) is (-540, 960).
Vec2 FromPixels(Vec2 pixels) {
    return {Screen::Bounds().min.x + pixels.x, Screen::Bounds().max.y - pixels.y};
}

Json WithPixels(Json object, Vec2 worldPoint) {
    object.Set("x", std::lround(worldPoint.x - Screen::Bounds().min.x));
    object.Set("y", std::lround(Screen::Bounds().max.y - worldPoint.y));
    return object;
}

}  // namespace lake
