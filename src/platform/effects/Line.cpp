/*
 * Draws a line as a strip of quads, coloured by their place along the whole length. Draw measures
 * the line, walks its segments and cuts each one where the sprite begins again. Neighbouring
 * segments ask AcrossAt about the same shared point, so their edges meet without a gap.
 */
#include "platform/effects/Line.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Painter.h"
#include "platform/scene/Bindings.h"

namespace lake {
namespace {

/// The unit vector across the line at one of its points, to the left of its direction.
Vec2 AcrossAt(const std::vector<Vec2>& points, std::size_t index) {
    const Vec2 incoming = Normalized(points[index] - points[index > 0 ? index - 1 : 0]);
    const Vec2 outgoing = Normalized(points[std::min(index + 1, points.size() - 1)] - points[index]);
    const Vec2 along = Normalized(incoming + outgoing);
    return {-along.y, along.x};
}

}  // namespace

void Line::Bind(Bindings& bindings) {
    bindings.Value("sprite", _sprite);
    bindings.Value("width", Width);
    bindings.Value("color", Tint);
    BindOwnSorting(bindings);
}

void Line::Draw(Painter& painter) {
    float length = 0;
    for (std::size_t i = 1; i < Points.size(); ++i) length += glm::distance(Points[i - 1], Points[i]);
    // Also stops a line of fewer than two points, and keeps zero out of the divisions by length
    // below.
    if (!std::isfinite(length) || length <= 0 || Width <= 0) return;

    painter.SetSpace({});
    // Keeps the sprite's proportions: 64 by 32 on a Width of 10 repeats every 20. The floor of 1
    // limits how many pieces a thin line is cut into.
    const float repeatLength = _sprite ? std::max(1.0f, Width * _sprite->size.x / _sprite->size.y) : length;
    float end = 0;
    for (std::size_t i = 1; i < Points.size(); ++i) {
        const float start = end;
        end += glm::distance(Points[i - 1], Points[i]);
        // Two equal points give no segment, and cornerAt would divide by zero.
        if (end <= start) continue;

        const Vec2 startAcross = AcrossAt(Points, i - 1) * (Width / 2);
        const Vec2 endAcross = AcrossAt(Points, i) * (Width / 2);
        // A sprite in an atlas can't wrap, so the strip is cut wherever the sprite starts again.
        for (int repeat = static_cast<int>(start / repeatLength); static_cast<float>(repeat) * repeatLength < end;
             ++repeat) {
            const float repeatStart = static_cast<float>(repeat) * repeatLength;
            const auto cornerAt = [&](float distance, float side) {
                const float t = (distance - start) / (end - start);
                return Painter::Corner{Lerp(Points[i - 1], Points[i], t) + Lerp(startAcross, endAcross, t) * side,
                                       {(distance - repeatStart) / repeatLength, (1 - side) / 2},
                                       Lerp(StartColor, EndColor, distance / length)};
            };
            // With a repeat of 20, a segment from 25 to 50 gives the pieces 25 to 40 and 40 to 50;
            // the first starts at 0.25 of the sprite.
            const float from = std::max(start, repeatStart);
            const float to = std::min(end, repeatStart + repeatLength);
            painter.DrawPolygon(_sprite.get(),
                                std::array{cornerAt(from, 1), cornerAt(to, 1), cornerAt(to, -1), cornerAt(from, -1)},
                                {Tint});
        }
    }
}

}  // namespace lake
