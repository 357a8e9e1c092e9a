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

    /// What becomes of what it is given.
    enum class Mode {
        Draw,
        /// Nothing is drawn; `FoundCover` tells whether some of it hides the whole screen.
        FindCover,
        /// Nothing is drawn, but the pictures are got ready first, since it will show soon.
        Foresee,
    };

    Painter(TextureCache& textures, GlyphAtlas& glyphs, Batcher& batcher, Vec2 pixelSize);

    /// Lasts until it is set again; `FindCover` starts a new search.
    void SetMode(Mode mode);
    [[nodiscard]] bool FoundCover() const { return _foundCover; }
    /// True when that area of the present space, with the clip, would take up the whole screen.
    [[nodiscard]] bool FillsScreen(const Rect& area) const;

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
    /// Drawn so, is that part of the texture opaque wherever it shows on screen?
    [[nodiscard]] bool IsOpaque(const Sprite& sprite, const ResidentTexture& texture, const Rect& part,
                                Vec2 size) const;
    [[nodiscard]] Rect DeviceUv(const Sprite& sprite, const ResidentTexture& texture, const Rect& part,
                                Vec2 size) const;
    void AddPatches(DeviceTexture* texture, const Coverage& coverage, const Rect& area, const Rect& uv, Pixel color);
    void AddQuad(DeviceTexture* texture, Blend blend, const Transform& toPixels, const Rect& area, const Rect& uv,
                 Pixel color);
    /// Cuts `_polygon` to the clip and hands it on.
    void AddPolygon(DeviceTexture* texture, Blend blend);

    Mode _mode = Mode::Draw;
    bool _foundCover = false;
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
