#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/base/Current.h"
#include "platform/render/atlas/Bitmap.h"
#include "platform/text/Glyph.h"

namespace lake {

/// The game's typefaces: Lato, and M PLUS for what Lato lacks. Measures are shares of the font size.
class Fonts final : public Current<Fonts> {
public:
    struct Letter {
        Glyph glyph;
        float advance = 0;
        /// Of its ink.
        float height = 0;
    };

    /// White, with a clear border of one pixel.
    struct Picture {
        Bitmap bitmap;
        /// Its lower left corner, from the pen, y up.
        int left = 0;
        int bottom = 0;
    };

    Fonts();
    ~Fonts();

    const Letter& Find(char32_t character, FontWeight weight);
    /// What is added to the advance between those two.
    float Kerning(Glyph left, Glyph right);
    /// Empty for a glyph without ink.
    Picture Rasterize(Glyph glyph, const GlyphRaster& raster);

private:
    class Faces;

    std::unique_ptr<Faces> _faces;
    std::map<std::pair<char32_t, FontWeight>, Letter> _letters;
};

}  // namespace lake
