#pragma once

#include <span>
#include <vector>

#include "platform/render/GraphicsDevice.h"
#include "platform/render/atlas/Sprite.h"

namespace lake {

class Batcher;
class Coverage;
class GlyphAtlas;
class TextureCache;
struct Glyph;
struct ResidentTexture;

struct Brush {
    Color color;
    bool grey = false;
    bool additive = false;
};

/// What a `Drawable` draws with. Places are in the space of its node until `SetSpace` says otherwise, and parts of
/// a sprite are shares from its top left.
class Painter {
public:
    struct Corner {
        Vec2 position{};
        Vec2 part{};
        /// Multiplies the brush's.
        Color color;
    };

    Painter(TextureCache& textures, GlyphAtlas& glyphs, Batcher& batcher, Vec2 pixelSize);

    /// Gets ready for the next drawable. The clip is in the world.
    void Begin(const Transform& toWorld, const Rect& clip, float alpha);
    void SetSpace(const Transform& toWorld);
    /// False when nothing within that area would show.
    [[nodiscard]] bool Shows(const Rect& area) const;

    void FillRect(const Rect& area, const Brush& brush);
    void DrawSprite(const Sprite& sprite, const Rect& area, const Brush& brush, const Rect& part = kWholeSprite);
    /// A convex polygon; a plain one when the sprite is null.
    void DrawPolygon(const Sprite* sprite, std::span<const Corner> corners, const Brush& brush);

    struct GlyphLook {
        float fontSize = 0;
        /// Above zero, it is the glyph's silhouette, grown by that much.
        float outlineWidth = 0;
        Color color;
        /// Of the baseline under it.
        float slope = 0;
    };
    void DrawGlyph(Glyph glyph, Vec2 pen, const GlyphLook& look);

private:
    [[nodiscard]] Pixel VertexColor(Color color, bool additive) const;
    [[nodiscard]] bool IsUpright() const;
    [[nodiscard]] Rect DeviceUv(const Sprite& sprite, const ResidentTexture& texture, const Rect& part,
                                Vec2 size) const;
    void AddPatches(DeviceTexture* texture, const Coverage& coverage, const Rect& area, const Rect& uv, Pixel color);
    void AddQuad(DeviceTexture* texture, Blend blend, const Transform& toPixels, const Rect& area, const Rect& uv,
                 Pixel color);
    /// Cuts `_polygon` to the clip and hands it on.
    void AddPolygon(DeviceTexture* texture, Blend blend);

    TextureCache& _textures;
    GlyphAtlas& _glyphs;
    Batcher& _batcher;
    Transform _worldToPixels;
    Rect _screen;

    Transform _toPixels;
    /// The pixels that a unit along each axis of the present space takes.
    Vec2 _scale{1};
    Rect _clip;
    float _alpha = 1;
    std::vector<Vertex> _polygon;
    std::vector<Vertex> _spare;
};

}  // namespace lake
