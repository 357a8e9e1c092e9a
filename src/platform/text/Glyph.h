#pragma once

#include <compare>

namespace lake {

enum class FontWeight { Bold, Black };

/// One shape of one of the `Fonts`.
struct Glyph {
    int face = 0;
    /// 0 is the box that stands for a character that no font has.
    unsigned index = 0;

    auto operator<=>(const Glyph&) const = default;
};

/// How a glyph is turned into pixels; all in pixels.
struct GlyphRaster {
    float fontSize = 0;
    float outlineWidth = 0;
    /// To the right, less than a pixel.
    float shift = 0;
};

}  // namespace lake
