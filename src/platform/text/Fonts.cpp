/*
 * Looks up characters in font files through FreeType, measures them and draws them as pictures.
 * `Find` picks the face that has a character and remembers the result; the `Glyph` it yields is
 * what `Kerning` and `Rasterize` take. Measures are fractions of the font size, while pictures are
 * in pixels at the size asked for. `Faces` keeps the opened fonts, and a face has a single slot
 * that the next load overwrites, so `Rasterize` works on a copy of the shape.
 */
#include "platform/text/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "platform/base/Diagnostics.h"

namespace lake {
namespace {

/// The two weights in the order of `FontWeight`, then the fallback.
constexpr std::array kFontFiles{
    "/usr/share/fonts/truetype/lato/Lato-Bold.ttf",
    "/usr/share/fonts/truetype/lato/Lato-Black.ttf",
    "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf",
};
constexpr int kFallbackFace = 2;

/// FreeType's outlines count in 64ths of a pixel.
constexpr float kSubpixels = 64;

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// The cast holds only for glyphs in outline format, which loading with `FT_LOAD_NO_SCALE` gives
// for these fonts.
FT_Outline& OutlineOf(const OwnedGlyph& glyph) {
    return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
}

/// The shape in a face's slot, at that size.
OwnedGlyph ScaledShape(FT_Face face, const GlyphRaster& raster) {
    FT_Glyph copy = nullptr;
    FT_Get_Glyph(face->glyph, &copy);
    if (copy) {
        // A 16.16 fixed-point factor from font units to 64ths of a pixel. At size 50 with 2000
        // units per em it is 1.6, stored as 104858, so 1000 units become 1600 64ths, or 25 pixels.
        const FT_Fixed scale = std::lround(raster.fontSize * kSubpixels / face->units_per_EM * 0x10000);
        const FT_Matrix matrix{scale, 0, 0, scale};
        const FT_Vector shift{std::lround(raster.shift * kSubpixels), 0};
        FT_Glyph_Transform(copy, &matrix, &shift);
    }
    return {copy, FT_Done_Glyph};
}

/// The band of that half-width along a shape's edges; null if it can't be made.
OwnedGlyph Stroked(const OwnedGlyph& shape, float width) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(shape->library, &stroker);
    FT_Stroker_Set(stroker, std::lround(width * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph band = shape.get();
    // With `false` the shape itself is left alone and `band` becomes a new glyph. After a failure
    // `band` may still point to the shape, and owning it twice would free it twice.
    const bool made = FT_Glyph_Stroke(&band, stroker, false) == 0;
    FT_Stroker_Done(stroker);
    return {made ? band : nullptr, FT_Done_Glyph};
}

// Draws a shape into a buffer of its own and adds that to the picture, so the outline band and the
// letter pile up instead of replacing each other.
void AddInk(Fonts::Picture& picture, const OwnedGlyph& shape) {
    Bitmap& bitmap = picture.bitmap;
    std::vector<unsigned char> ink(bitmap.pixels.size());
    const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.height),
                           .width = static_cast<unsigned>(bitmap.width),
                           .pitch = bitmap.width,
                           .buffer = ink.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    // Brings the picture's lower left corner to the origin, where FreeType starts the bitmap. This
    // moves the shape's own outline despite the `const`, so a shape can be added only once.
    FT_Outline_Translate(&OutlineOf(shape), std::lround(-picture.left * kSubpixels),
                         std::lround(-picture.bottom * kSubpixels));
    FT_Outline_Get_Bitmap(shape->library, &OutlineOf(shape), &target);
    for (std::size_t i = 0; i < ink.size(); ++i) {
        // Where band and letter overlap, 200 and 100 give 255 instead of wrapping round to 44. All
        // four channels get the same value, which is white in premultiplied alpha.
        const auto sum = static_cast<std::uint8_t>(std::min(255, bitmap.pixels[i].a + ink[i]));
        bitmap.pixels[i] = {sum, sum, sum, sum};
    }
}

}  // namespace

/// Opens each font when it is first needed.
class Fonts::Faces {
public:
    Faces() { FT_Init_FreeType(&_library); }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    // Also frees the faces opened from the library, so they need no closing of their own.
    ~Faces() { FT_Done_FreeType(_library); }

    /// Null when the font isn't installed.
    FT_Face Open(int index) {
        // Empty means not yet tried, and null means tried and failed, so a missing font is
        // reported once and not opened again.
        std::optional<FT_Face>& face = _opened.at(index);
        if (!face && FT_New_Face(_library, kFontFiles.at(index), 0, &face.emplace()) != 0) {
            face = nullptr;
            ReportMissing(std::string("font ") + kFontFiles.at(index));
        }
        return *face;
    }

    /// The glyph's face with the glyph in its slot, in the font's own units; null on failure.
    FT_Face Load(Glyph glyph) {
        FT_Face face = Open(glyph.face);
        return face && FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0 ? face : nullptr;
    }

private:
    FT_Library _library = nullptr;
    std::array<std::optional<FT_Face>, kFontFiles.size()> _opened;
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {}

Fonts::~Fonts() = default;

const Fonts::Letter& Fonts::Find(char32_t character, FontWeight weight) {
    const auto [found, isNew] = _letters.try_emplace({character, weight});
    Letter& letter = found->second;
    // Failures are remembered too, as a letter with whatever was found.
    if (!isNew) return letter;

    for (const int face : {static_cast<int>(weight), kFallbackFace}) {
        // Index 0 means that the font lacks the character, and is also what a null face gives. If
        // the fallback lacks it too, the letter keeps index 0 there, the font's sign for a missing
        // character.
        letter.glyph = {face, FT_Get_Char_Index(_faces->Open(face), character)};
        if (letter.glyph.index != 0) break;
    }
    if (FT_Face face = _faces->Load(letter.glyph)) {
        // An advance of 1200 units in a font with 2000 per em gives 0.6, to be multiplied by the
        // font size.
        letter.advance = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
        letter.height = static_cast<float>(face->glyph->metrics.height) / face->units_per_EM;
    }
    return letter;
}

float Fonts::Kerning(Glyph left, Glyph right) {
    // Kerning pairs exist only within one font, so letters from different faces get 0.
    FT_Face face = left.face == right.face ? _faces->Open(left.face) : nullptr;
    FT_Vector kerning{};
    if (!face || FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning) != 0) return 0;
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

Fonts::Picture Fonts::Rasterize(Glyph glyph, const GlyphRaster& raster) {
    FT_Face face = _faces->Load(glyph);
    // A blank such as the space has no points and gives an empty picture.
    if (!face || face->glyph->outline.n_points == 0) return {};
    const OwnedGlyph shape = ScaledShape(face, raster);
    if (!shape) return {};

    FT_BBox box{};
    FT_Glyph_Get_CBox(shape.get(), FT_GLYPH_BBOX_PIXELS, &box);
    // Room on each side for the outline, plus one pixel to spare. A width of 2.5 gives a margin of
    // 4, so a box from 3 to 20 becomes 25 pixels wide with `left` at -1.
    const int margin = static_cast<int>(std::ceil(raster.outlineWidth)) + 1;
    Picture picture{.bitmap = Bitmap(static_cast<int>(box.xMax - box.xMin) + 2 * margin,
                                     static_cast<int>(box.yMax - box.yMin) + 2 * margin),
                    .left = static_cast<int>(box.xMin) - margin,
                    .bottom = static_cast<int>(box.yMin) - margin};
    // The band must be made before the shape is added, because `AddInk` moves the shape and the
    // band would then be shifted twice. If it can't be made, the letter is drawn without it.
    if (raster.outlineWidth > 0) {
        if (const OwnedGlyph band = Stroked(shape, raster.outlineWidth)) AddInk(picture, band);
    }
    AddInk(picture, shape);
    return picture;
}

}  // namespace lake
