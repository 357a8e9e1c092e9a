/*
 * Turns shapes in a node's own space into coloured polygons in pixels, cuts them to the clip and
 * hands them to the batcher. Begin sets the clip, alpha and transform that the drawing methods
 * read, so it comes before them; SetSpace changes the transform alone. The mode decides whether a
 * call draws, foresees its texture or looks for something opaque that fills the screen. What is
 * drawn passes through `_polygon`, which each shape overwrites.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Batcher.h"
#include "platform/render/atlas/TextureCache.h"
#include "platform/scene/Screen.h"
#include "platform/text/GlyphAtlas.h"

namespace lake {
namespace {

/// From this many pixels on, what a quad saves by not blending is worth another draw call.
constexpr float kLargeQuad = 200 * 200;
/// Glyphs are drawn from pictures that are made at this many sizes for each doubling of a node's scale.
constexpr float kGlyphSizesPerOctave = 2;

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(share, 0.0f, 1.0f) * 255));
}

// Colours are premultiplied, so each channel can be mixed by itself.
Vertex Between(const Vertex& from, const Vertex& to, float t) {
    const auto mix = [t](float a, float b) { return static_cast<std::uint8_t>(std::lrint(Lerp(a, b, t))); };
    return {Lerp(from.position, to.position, t),
            {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g), mix(from.color.b, to.color.b),
             mix(from.color.a, to.color.a)},
            Lerp(from.uv, to.uv, t)};
}

/// Keeps what lies above `limit` on that axis when `side` is 1, and what lies below when it is -1.
void Cut(const std::vector<Vertex>& polygon, int axis, float limit, float side, std::vector<Vertex>& kept) {
    // `kept` must be another vector than `polygon`, which is still to be read.
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) kept.push_back(from);
        // Depths of 3 and -1 cross at 3 / 4 of the way. A corner right on the limit is kept above
        // and gives a product of 0, so it isn't added twice.
        if (fromDepth * toDepth < 0) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

// `part` is in shares of the whole: 0.25 to 0.5 of 10 to 30 is 15 to 20.
Rect PartOf(const Rect& whole, const Rect& part) {
    return {whole.min + whole.Size() * part.min, whole.min + whole.Size() * part.max};
}

}  // namespace

Painter::Painter(TextureCache& textures, GlyphAtlas& glyphs, Batcher& batcher, Vec2 pixelSize)
    : _textures(textures), _glyphs(glyphs), _batcher(batcher), _screen{{}, pixelSize} {
    const Vec2 scale = pixelSize / Screen::Size();
    // The world has its origin mid-screen and y up, while pixels start at the top left with y
    // down. At two pixels a unit on a screen of 800 by 600 units, the point 100, 100 lands on
    // 1000, 400.
    _worldToPixels = {{scale.x, 0}, {0, -scale.y}, pixelSize / 2.0f};
}

void Painter::SetMode(Mode mode) {
    _mode = mode;
    // Other modes leave the answer alone, so it outlasts the search.
    if (mode == Mode::FindCover) _foundCover = false;
}

bool Painter::FillsScreen(const Rect& area) const {
    const Rect bounds = _toPixels.Bounds(area);
    // A turned area has bounds larger than itself, so they prove nothing unless it is upright.
    return _clip == _screen && IsUpright() && bounds.Contains(_screen.min) && bounds.Contains(_screen.max);
}

void Painter::Begin(const Transform& toWorld, const Rect& clip, float alpha) {
    const Rect visible = clip.Intersection(Screen::Bounds());
    // The clip is in world space, so it doesn't go through the node's transform.
    _clip = visible.IsEmpty() ? Rect{} : _worldToPixels.Bounds(visible).Intersection(_screen);
    _alpha = alpha;
    SetSpace(toWorld);
}

void Painter::SetSpace(const Transform& toWorld) {
    _toPixels = _worldToPixels * toWorld;
    // Pixels for each of the node's units, along its own axes.
    _scale = {glm::length(_toPixels.xAxis), glm::length(_toPixels.yAxis)};
}

bool Painter::Shows(const Rect& area) const {
    return !area.IsEmpty() && !_toPixels.Bounds(area).Intersection(_clip).IsEmpty();
}

void Painter::FillRect(const Rect& area, const Brush& brush) {
    const Pixel color = VertexColor(brush.color, brush.additive);
    if (_mode != Mode::Draw) {
        // Once found, a cover stays found for the rest of the search.
        _foundCover |= _mode == Mode::FindCover && color.a == 255 && FillsScreen(area);
        return;
    }
    // The whole pixel is compared, not just its alpha, because an additive colour has alpha 0 and
    // still adds light.
    if (color != Pixel{} && Shows(area)) AddQuad(nullptr, Blend::Over, _toPixels, area, {}, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, const Brush& brush, const Rect& part) {
    const Pixel color = VertexColor(brush.color, brush.additive);
    // Comes before the modes, so a sprite that wouldn't show isn't foreseen either.
    if (!sprite.texture || color == Pixel{} || !Shows(area)) return;
    if (_mode == Mode::Foresee) return _textures.Foresee(sprite.texture);
    if (_mode == Mode::FindCover) {
        if (color.a != 255 || brush.grey || !FillsScreen(area)) return;
        const ResidentTexture* texture = _textures.Find(sprite.texture);
        _foundCover |= texture && texture->pixels && IsOpaque(sprite, *texture, part, area.Size() * _scale);
        return;
    }
    const ResidentTexture& texture = _textures.Use(sprite.texture, brush.grey);
    DeviceTexture* pixels = texture.Pixels(brush.grey);
    if (!pixels) return;

    const Vec2 size = area.Size() * _scale;
    const Rect uv = DeviceUv(sprite, texture, part, size);
    // Turned patches would show cracks between them.
    if (size.x * size.y >= kLargeQuad && IsUpright() && !uv.IsEmpty()) {
        AddPatches(pixels, texture.coverage, area, uv, color);
    } else {
        AddQuad(pixels, Blend::Over, _toPixels, area, uv, color);
    }
}

void Painter::DrawPolygon(const Sprite* sprite, std::span<const Corner> corners, const Brush& brush) {
    // Polygons aren't considered as covers.
    if (_mode != Mode::Draw) {
        if (_mode == Mode::Foresee && sprite && sprite->texture) _textures.Foresee(sprite->texture);
        return;
    }
    _polygon.clear();
    for (const Corner& corner : corners) {
        const Pixel color = VertexColor(corner.color * brush.color, brush.additive);
        // Holds the share of the sprite for now; it becomes a place in the texture once that is
        // known.
        _polygon.push_back({_toPixels.Apply(corner.position), color, corner.part});
    }
    // An empty polygon must be caught first, as BoundsOf reads the front corner. One outside the
    // clip leaves before its texture is asked for.
    if (_polygon.empty() || BoundsOf(_polygon).Intersection(_clip).IsEmpty()) return;
    if (!sprite) return AddPolygon(nullptr, Blend::Over);
    if (!sprite->texture) return;

    const ResidentTexture& texture = _textures.Use(sprite->texture, brush.grey);
    DeviceTexture* pixels = texture.Pixels(brush.grey);
    if (!pixels) return;
    // Polygons are laid edge to edge, so they never reach into the gap round the sprite.
    const Rect uv = DeviceUv(*sprite, texture, kWholeSprite, Vec2(INFINITY));
    for (Vertex& vertex : _polygon) vertex.uv = uv.min + uv.Size() * vertex.uv;
    AddPolygon(pixels, Blend::Over);
}

void Painter::DrawGlyph(Glyph glyph, Vec2 pen, const GlyphLook& look) {
    const Pixel color = VertexColor(look.color, false);
    if (_mode != Mode::Draw || color == Pixel{} || look.fontSize <= 0) return;

    const float screenScale = _worldToPixels.xAxis.x;
    // The node's larger scale against the screen's, held to at least a half so that tiny text
    // doesn't call for ever smaller pictures.
    const float zoom = std::max({_scale.x, _scale.y, screenScale / 2}) / screenScale;
    // Rounds up to a step, so that a growing node reuses its pictures. The 0.4 lets a picture be
    // magnified a little first: a zoom of 1.1 stays at 1, while 1.2 goes to 1.41.
    const float steppedZoom =
        std::exp2(std::ceil(std::log2(zoom) * kGlyphSizesPerOctave - 0.4f) / kGlyphSizesPerOctave);
    // The outline counts on both sides, and the whole must fit the atlas's largest size.
    const float scale =
        std::min(screenScale * steppedZoom, GlyphAtlas::kLargestSize / (look.fontSize + 2 * look.outlineWidth));

    // From the picture's pixels, y up, to the screen's.
    Transform toPixels{(_toPixels.xAxis + _toPixels.yAxis * look.slope) / scale, _toPixels.yAxis / scale,
                       _toPixels.Apply(pen)};
    float shift = 0;
    if (glm::length(toPixels.xAxis - Vec2(1, 0)) + glm::length(toPixels.yAxis - Vec2(0, -1)) < 0.004f) {
        // Pixel on pixel is the crispest. The letters keep their distances as the text moves, to half a pixel.
        const Vec2 offset = toPixels.origin - _toPixels.origin;
        // An offset of 10.3 rounds to 10.5: the quad goes to the whole pixel 10 and the atlas is
        // asked for a shift of 0.5. With just two shifts, a glyph needs few pictures.
        const float x = std::round(offset.x * 2) / 2;
        shift = x - std::floor(x);
        toPixels = {{1, 0}, {0, -1}, glm::round(_toPixels.origin) + Vec2(std::floor(x), std::round(offset.y))};
    }

    const GlyphAtlas::Entry& entry = _glyphs.Find(glyph, {look.fontSize * scale, look.outlineWidth * scale, shift});
    if (entry.texture) AddQuad(entry.texture, Blend::Over, toPixels, entry.area, entry.uv, color);
}

Pixel Painter::VertexColor(Color color, bool additive) const {
    const float alpha = std::clamp(color.a * _alpha, 0.0f, 1.0f);
    // Full red at alpha 0.5 in a group at 0.5 gives red 64 and alpha 64, or alpha 0 when additive.
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(additive ? 0 : alpha)};
}

bool Painter::IsUpright() const {
    // Tests for exact zeros, so the slightest turn fails, while a mirrored node still passes.
    return _toPixels.xAxis.y == 0 && _toPixels.yAxis.x == 0;
}

bool Painter::IsOpaque(const Sprite& sprite, const ResidentTexture& texture, const Rect& part, Vec2 size) const {
    // Filtering reaches half a texel past the centre of the outermost pixel. A texel that it reaches by less than
    // this can't change a pixel.
    constexpr float kUnseen = 0.001f;
    const Rect uv = DeviceUv(sprite, texture, part, size);
    const Rect texels{uv.min * texture.size, uv.max * texture.size};
    // The outermost pixel's centre lies half a pixel inside the edge, which takes that much off
    // the half texel. Drawn one to one this is 0, and texels 0 to 64 give 0 as first and 63 as
    // last.
    const Vec2 reach = 0.5f - 0.5f * texels.Size() / size;
    const glm::ivec2 first = glm::floor(texels.min - reach + kUnseen);
    const glm::ivec2 last = glm::ceil(texels.max + reach - 1.0f - kUnseen);
    // The end is exclusive, hence the 1.
    return texture.coverage.IsOpaque(first, last + 1);
}

Rect Painter::DeviceUv(const Sprite& sprite, const ResidentTexture& texture, const Rect& part, Vec2 size) const {
    const Vec2 toTexels = texture.uvScale * texture.size;
    const Rect whole{sprite.uv.min * toTexels, sprite.uv.max * toTexels};
    Rect texels = PartOf(whole, part);
    for (const int axis : {0, 1}) {
        // The more it is magnified, the more the clear gap round the sprite would show as a faded edge.
        const float stretch = 1 - texels.Size()[axis] / size[axis];
        if (stretch <= 0) continue;
        const float first = whole.min[axis] + stretch / 2;
        // A sprite that ends within a texel draws back to the last whole one: from 31.5 to 30.5 at
        // full stretch. The 0.01 forgives rounding, and `first` as the lower bound keeps the
        // clamp's range valid for very narrow sprites.
        const float last = std::max(first, Lerp(whole.max[axis], std::floor(whole.max[axis] + 0.01f) - 0.5f, stretch));
        texels.min[axis] = std::clamp(texels.min[axis], first, last);
        texels.max[axis] = std::clamp(texels.max[axis], first, last);
    }
    return {texels.min / texture.size, texels.max / texture.size};
}

void Painter::AddPatches(DeviceTexture* texture, const Coverage& coverage, const Rect& area, const Rect& uv,
                         Pixel color) {
    const auto placeOf = [&](Vec2 point) {
        const Vec2 share = (point - uv.min) / uv.Size();
        // The texture's y runs down and the area's up, which is also why the patch's top and
        // bottom swap below.
        return area.min + area.Size() * Vec2(share.x, 1 - share.y);
    };
    const std::vector<Coverage::Patch> patches = coverage.Split(uv);
    // Patches don't overlap, so their order is free, and going blend by blend lets each kind share
    // a batch.
    for (const Blend blend : {Blend::Replace, Blend::Over}) {
        for (const auto& [patch, kind] : patches) {
            // Replacing is right just for opaque texels under a full alpha; a faded sprite blends
            // all its patches.
            if ((kind == Coverage::Kind::Opaque && color.a == 255) != (blend == Blend::Replace)) continue;
            const Rect place{placeOf({patch.min.x, patch.max.y}), placeOf({patch.max.x, patch.min.y})};
            AddQuad(texture, blend, _toPixels, place, patch, color);
        }
    }
}

void Painter::AddQuad(DeviceTexture* texture, Blend blend, const Transform& toPixels, const Rect& area, const Rect& uv,
                      Pixel color) {
    // Round from the area's top left, which takes the uv's smallest corner.
    _polygon = {{toPixels.Apply({area.min.x, area.max.y}), color, uv.min},
                {toPixels.Apply(area.max), color, {uv.max.x, uv.min.y}},
                {toPixels.Apply({area.max.x, area.min.y}), color, uv.max},
                {toPixels.Apply(area.min), color, {uv.min.x, uv.max.y}}};
    AddPolygon(texture, blend);
}

void Painter::AddPolygon(DeviceTexture* texture, Blend blend) {
    const Rect bounds = BoundsOf(_polygon);
    if (bounds.Intersection(_clip).IsEmpty()) return;
    for (const int axis : {0, 1}) {
        // An axis that already lies within the clip needs no cutting, and most quads on screen
        // would otherwise be copied for nothing.
        if (bounds.min[axis] >= _clip.min[axis] && bounds.max[axis] <= _clip.max[axis]) continue;
        // The first cut goes to the spare buffer and the second back, so the result is in
        // `_polygon` again.
        Cut(_polygon, axis, _clip.min[axis], 1, _spare);
        Cut(_spare, axis, _clip.max[axis], -1, _polygon);
    }
    // If the cuts leave fewer than three corners, the batcher drops the polygon.
    _batcher.Add(texture, blend, _polygon);
}

}  // namespace lake
