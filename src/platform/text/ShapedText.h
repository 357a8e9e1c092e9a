#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/text/Glyph.h"

namespace lake {

/// One character of a text with its glyph. Measures are shares of the font size.
struct ShapedCharacter {
    char32_t character = 0;
    Glyph glyph;
    /// Kerned against the next.
    float advance = 0;
    /// From a colour tag.
    std::optional<Color> color;
    bool hasInk = false;
    bool mayStartLine = false;
};

using ShapedText = std::vector<ShapedCharacter>;

/// Reads the tags, finds the glyphs and marks where a line may break. A plain text has no tags, and since it comes
/// from outside, the glyphs that it lacks are not reported.
ShapedText Shape(std::string_view text, FontWeight weight, bool plain);

/// Whether Japanese lets a line break between these two: never inside a run of dashes or of digits, before a closing
/// bracket, a small kana, an iteration mark or punctuation other than an ellipsis, nor after an opening bracket. Both
/// the layout and the texts that are broken by a count of characters go by it; the layout also keeps an ellipsis on
/// the line before it.
[[nodiscard]] bool JapaneseAllowsBreak(char32_t before, char32_t after);

}  // namespace lake
