/*
 * Draws a sprite or a plain rectangle over a node, stretched, fitted, cropped, nine-sliced or
 * partly filled. `Draw` first settles the tile, which pairs an area of the node with the part of
 * the sprite shown there, and then the window that the fill amount leaves open. Sliced and plain
 * sprites are cut to that window rather than squeezed into it, while a radial fill is built from
 * triangles around the centre.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Bindings.h"

namespace lake {
namespace {

/// A rectangle of the node and the part of the sprite that it shows.
struct Tile {
    Rect area;
    Rect part = kWholeSprite;

    [[nodiscard]] Vec2 PartAt(Vec2 point) const {
        // The node's y grows upwards and the sprite's downwards, hence the flip. With a part from
        // 0 to 1, a point a quarter along the top edge gives (0.25, 0). The area must not be
        // empty, since its size divides.
        const Vec2 share = (point - area.min) / area.Size();
        return part.min + part.Size() * Vec2(share.x, 1 - share.y);
    }
    [[nodiscard]] Tile CutTo(const Rect& window) const {
        const Rect kept = area.Intersection(window);
        // Because of that flip, the top left corner of the area gives the minimum of the part and
        // the bottom right corner its maximum.
        return {kept, {PartAt({kept.min.x, kept.max.y}), PartAt({kept.max.x, kept.min.y})}};
    }
};

Rect Centered(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
}

Rect FilledWindow(Rect area, FillFrom origin, float amount) {
    // A width of 200 filled to 0.25 from the left has 150 empty, which comes off the right edge. A
    // radial origin matches none of the cases and keeps the whole area.
    const Vec2 empty = area.Size() * (1 - amount);
    if (origin == FillFrom::Left) area.max.x -= empty.x;
    if (origin == FillFrom::Right) area.min.x += empty.x;
    if (origin == FillFrom::Bottom) area.max.y -= empty.y;
    if (origin == FillFrom::Top) area.min.y += empty.y;
    return area;
}

/// Borders shrink alike on both axes, so that round corners stay round. A sprite that has borders on one axis only
/// scales them with the other.
float BorderScale(const Sprite& sprite, Vec2 size) {
    const Vec2 borders{sprite.slice.left + sprite.slice.right, sprite.slice.top + sprite.slice.bottom};
    // With side borders only, a sprite 40 high drawn 80 high doubles them, unless left and right
    // together would then exceed the width. The caller makes sure that at least one border is
    // above zero, so the divisor here isn't zero.
    if (borders.y == 0) return std::min(size.y / sprite.size.y, size.x / borders.x);
    if (borders.x == 0) return std::min(size.x / sprite.size.x, size.y / borders.y);
    return std::min({1.0f, size.x / borders.x, size.y / borders.y});
}

void DrawTile(Painter& painter, const Sprite& sprite, const Tile& tile, const Rect& window, const Brush& brush) {
    // A border of zero width yields an empty tile, and cutting that would divide by zero.
    if (tile.area.IsEmpty()) return;
    const Tile shown = tile.CutTo(window);
    painter.DrawSprite(sprite, shown.area, brush, shown.part);
}

void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& area, const Rect& window, const Brush& brush) {
    const Insets& slice = sprite.slice;
    const float scale = BorderScale(sprite, area.Size());
    const std::array xs{area.min.x, area.min.x + slice.left * scale, area.max.x - slice.right * scale, area.max.x};
    // From top to bottom, so that row 0 pairs the upper edge with the sprite's 0. Only the middle
    // row and column stretch; the outer ones keep the scaled borders.
    const std::array ys{area.max.y, area.max.y - slice.top * scale, area.min.y + slice.bottom * scale, area.min.y};
    const std::array us{0.0f, slice.left / sprite.size.x, 1 - slice.right / sprite.size.x, 1.0f};
    const std::array vs{0.0f, slice.top / sprite.size.y, 1 - slice.bottom / sprite.size.y, 1.0f};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Tile tile{{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}},
                            {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}};
            DrawTile(painter, sprite, tile, window, brush);
        }
    }
}

/// Clockwise from the top, an eighth of the turn at a time.
void DrawSector(Painter& painter, const Sprite* sprite, const Tile& tile, float amount, const Brush& brush) {
    const auto cornerAt = [&](Vec2 direction) {
        const Vec2 point = tile.area.Center() + direction * tile.area.Size() / 2.0f;
        return Painter::Corner{point, tile.PartAt(point)};
    };
    const auto rimAt = [&](float turn) {
        const Vec2 direction = Rotated({0, 1}, -360 * turn);
        // Dividing by the longer component pushes the point from the circle out to the edge of the
        // square: (0.71, 0.71) becomes the corner (1, 1). Steps of an eighth end at corners and
        // edge middles, so each triangle's outer side runs along the rectangle's edge.
        return cornerAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float kEighth = 0.125f;
    // An amount of 0.3 draws three triangles, the last of them from 0.25 to 0.3 only.
    for (int eighth = 0; static_cast<float>(eighth) * kEighth < amount; ++eighth) {
        const float from = static_cast<float>(eighth) * kEighth;
        painter.DrawPolygon(sprite, std::array{cornerAt({}), rimAt(from), rimAt(std::min(from + kEighth, amount))},
                            brush);
    }
}

}  // namespace

void Image::Bind(Bindings& bindings) {
    bindings.Value("sprite", _sprite);
    bindings.Value("color", Tint);
    bindings.Value("solid", Solid);
    bindings.Value("keepAspect", KeepAspect);
    bindings.Value("cover", Cover);
    bindings.Value("grey", Grey);
    bindings.Value("additive", Additive);
    bindings.Value("fill", FillAmount);
    bindings.Enum("fillFrom", FillOrigin, {"Left", "Right", "Bottom", "Top", "Radial"});

    // Has to follow the reading of the sprite, whose size it takes. A node with neither a size of
    // its own nor anchors that stretch it would otherwise have an empty rectangle.
    if (GetNode().SizeDelta() == Vec2{} && GetNode().Anchors().Size() == Vec2{}) SetNativeSize();
}

void Image::SetSprite(SpriteRef sprite) {
    _sprite = std::move(sprite);
    if (_sprite && _sprite->texture && Renderer::Exists()) Renderer::Get().Prepare(_sprite->texture);
}

void Image::SetNativeSize() {
    if (_sprite) GetNode().SetSize(_sprite->size);
}

Vec2 Image::PreferredSize() const {
    return _sprite ? _sprite->size : Vec2{};
}

void Image::Draw(Painter& painter) {
    const Rect rect = GetNode().LocalRect();
    if ((!_sprite && !Solid) || FillAmount <= 0 || !painter.Shows(rect)) return;

    Tile tile{rect};
    if (_sprite && (KeepAspect || Cover)) {
        const Vec2 ratio = rect.Size() / _sprite->size;
        // A 100 by 50 sprite in a 100 by 100 rectangle has the ratios 1 and 2. Cover takes 2, and
        // the cut leaves the middle half of its width; keeping the aspect takes 1, and nothing is
        // cut. Cover wins when both are set.
        const float scale = Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
        tile = Tile{Centered(rect.Center(), _sprite->size * scale)}.CutTo(rect);
    }

    const Brush brush{.color = Tint, .grey = Grey, .additive = Additive};
    // Measured on the tile, not the node, so that a fitted sprite fills along its own width or
    // height and not along the bare margins.
    const Rect window = FilledWindow(tile.area, FillOrigin, std::min(FillAmount, 1.0f));
    if (FillOrigin == FillFrom::Radial && FillAmount < 1) {
        DrawSector(painter, _sprite.get(), tile, FillAmount, brush);
    } else if (!_sprite) {
        painter.FillRect(window, brush);
    } else if (const Insets& slice = _sprite->slice;
               !Cover && !KeepAspect && slice.left + slice.top + slice.right + slice.bottom > 0) {
        DrawSliced(painter, *_sprite, rect, window, brush);
    } else {
        DrawTile(painter, *_sprite, tile, window, brush);
    }
}

}  // namespace lake
