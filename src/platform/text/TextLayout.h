#pragma once

#include <optional>
#include <vector>

#include "platform/text/ShapedText.h"

namespace lake {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Everything but the text itself that its layout depends on.
struct TextFormat {
    /// A side of zero sets no limit.
    Vec2 box{};
    float fontSize = 0;
    float minFontSize = 0;
    float lineSpacing = 1;
    FontWeight weight = FontWeight::Black;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Breaks inside words and ends in an ellipsis rather than overflow.
    bool cut = false;

    bool operator==(const TextFormat&) const = default;
};

/// Where the glyphs of a text stand, measured from the centre of its box. No window's size has a say in it.
struct TextLayout {
    struct Placed {
        Glyph glyph;
        Vec2 pen{};
        float advance = 0;
        std::optional<Color> color;
    };

    std::vector<Placed> glyphs;
    /// What the lines take up.
    Rect bounds;
    float fontSize = 0;
    bool fits = true;
};

TextLayout LayOut(const ShapedText& text, const TextFormat& format);
/// The size of the lines at the format's full font size.
Vec2 Measure(const ShapedText& text, const TextFormat& format);

}  // namespace lake
