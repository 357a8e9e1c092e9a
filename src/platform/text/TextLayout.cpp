#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace lake {
namespace {

// Shares of the font size.
constexpr float kLineHeight = 1.2f;
/// Puts capitals and digits in the middle of their line.
constexpr float kBaselineDepth = 0.96f;
/// The air above the first line and under the last, which may hang out of the box.
constexpr float kLeading = 0.2f;
/// Forgives the rounding in a box that was sized to its text.
constexpr float kTolerance = 0.01f;
/// Halvings of the wrap width while a centred text is balanced; the last one is well under a pixel.
constexpr int kBalanceSteps = 10;

using Line = std::span<const ShapedCharacter>;

float WidthOf(Line line) {
    float width = 0;
    for (const ShapedCharacter& character : line) width += character.advance;
    return width;
}

Line WithoutEndSpaces(Line line) {
    while (!line.empty() && line.back().character == U' ') line = line.first(line.size() - 1);
    return line;
}

/// A text broken into lines at one font size.
class Paragraph {
public:
    /// `wrapWidth`, in shares of the font size, wraps the lines narrower than the box.
    Paragraph(const ShapedText& text, const TextFormat& format, float fontSize, bool breakWords = false,
              float wrapWidth = INFINITY)
        : _format(format), _fontSize(fontSize) {
        const float limit = format.wrap ? std::min(WidthLimit(), wrapWidth) : INFINITY;
        Line rest = text;
        std::size_t lastBreak = 0;
        float width = 0;
        for (std::size_t i = 0; i < rest.size();) {
            const ShapedCharacter& next = rest[i];
            if (i > 0 && next.mayStartLine) lastBreak = i;
            width += next.advance;
            const std::size_t breakAt = lastBreak == 0 && breakWords ? i : lastBreak;
            if (next.character == U'\n') {
                _lines.push_back(width > limit ? WithoutEndSpaces(rest.first(i)) : rest.first(i));
                rest = rest.subspan(i + 1);
            } else if (width > limit && next.hasInk && breakAt > 0) {
                _lines.push_back(WithoutEndSpaces(rest.first(breakAt)));
                rest = rest.subspan(breakAt);
            } else {
                ++i;
                continue;
            }
            i = lastBreak = 0;
            width = 0;
        }
        _lines.push_back(width > limit ? WithoutEndSpaces(rest) : rest);
    }

    [[nodiscard]] std::size_t LineCount() const { return _lines.size(); }
    /// In shares of the font size.
    [[nodiscard]] float Widest() const {
        float width = 0;
        for (const Line line : _lines) width = std::max(width, WidthOf(line));
        return width;
    }
    [[nodiscard]] Vec2 Size() const { return Vec2(Widest(), HeightOf(_lines.size())) * _fontSize; }

    [[nodiscard]] bool Fits() const {
        return HasRoomFor(_lines.size()) &&
               std::ranges::all_of(_lines, [this](Line line) { return WidthOf(line) <= WidthLimit(); });
    }

    /// Drops the lines and characters that overflow, and shows where.
    void CutToBox() {
        const std::size_t allLines = _lines.size();
        while (_lines.size() > 1 && !HasRoomFor(_lines.size())) _lines.pop_back();
        const ShapedCharacter ellipsis = Shape("…", _format.weight, true).front();
        _cutLines.reserve(_lines.size());
        for (Line& line : _lines) {
            const bool hidesMore = &line == &_lines.back() && _lines.size() < allLines;
            if (!hidesMore && WidthOf(line) <= WidthLimit()) continue;
            ShapedText& kept = _cutLines.emplace_back();
            float width = ellipsis.advance;
            for (const ShapedCharacter& character : line) {
                if ((width += character.advance) > WidthLimit()) break;
                kept.push_back(character);
            }
            kept.push_back(ellipsis);
            line = kept;
        }
    }

    [[nodiscard]] TextLayout Place() const {
        // The alignments count in halves of the spare room.
        const Vec2 share = Vec2(static_cast<int>(_format.align), static_cast<int>(_format.verticalAlign)) / 2.0f;
        const Vec2 size = Size();
        const auto leftOf = [&](float width) { return (_format.box.x - width) * share.x - _format.box.x / 2; };
        const float top = _format.box.y / 2 - (_format.box.y - size.y) * share.y;

        TextLayout layout{.bounds = {{leftOf(size.x), top - size.y}, {leftOf(size.x) + size.x, top}},
                          .fontSize = _fontSize,
                          .fits = Fits()};
        Vec2 pen{0, top - kBaselineDepth * _fontSize};
        for (const Line line : _lines) {
            pen.x = leftOf(WidthOf(line) * _fontSize);
            for (const ShapedCharacter& character : line) {
                const float advance = character.advance * _fontSize;
                if (character.hasInk) layout.glyphs.push_back({character.glyph, pen, advance, character.color});
                pen.x += advance;
            }
            pen.y -= kLineHeight * _format.lineSpacing * _fontSize;
        }
        return layout;
    }

private:
    [[nodiscard]] float WidthLimit() const {
        return _format.box.x > 0 ? _format.box.x / _fontSize + kTolerance : INFINITY;
    }
    [[nodiscard]] float HeightOf(std::size_t lines) const {
        return kLineHeight * (1 + static_cast<float>(lines - 1) * _format.lineSpacing);
    }
    [[nodiscard]] bool HasRoomFor(std::size_t lines) const {
        return _format.box.y <= 0 || HeightOf(lines) - kLeading <= _format.box.y / _fontSize + kTolerance;
    }

    const TextFormat& _format;
    float _fontSize;
    std::vector<Line> _lines;
    /// What the lines that end in an ellipsis point into.
    std::vector<ShapedText> _cutLines;
};

/// A centred text that wraps is set as narrow as its line count allows, so that its lines come out even and none
/// ends in a lone word.
TextLayout PlaceBalanced(const ShapedText& text, const TextFormat& format, float fontSize, const Paragraph& paragraph) {
    const std::size_t lines = paragraph.LineCount();
    if (!format.wrap || format.align != TextAlign::Center || lines < 2) return paragraph.Place();
    float wide = paragraph.Widest();
    float narrow = wide / static_cast<float>(lines);
    for (int step = 0; step < kBalanceSteps; ++step) {
        const float middle = (narrow + wide) / 2;
        (Paragraph(text, format, fontSize, false, middle).LineCount() > lines ? narrow : wide) = middle;
    }
    return Paragraph(text, format, fontSize, false, wide).Place();
}

}  // namespace

TextLayout LayOut(const ShapedText& text, const TextFormat& format) {
    if (text.empty() || format.fontSize <= 0) return {};
    const float smallest = std::min(std::max(format.minFontSize, 1.0f), format.fontSize);
    for (float fontSize = format.fontSize; fontSize > smallest; --fontSize) {
        if (const Paragraph paragraph(text, format, fontSize); paragraph.Fits()) {
            return PlaceBalanced(text, format, fontSize, paragraph);
        }
    }
    Paragraph paragraph(text, format, smallest, format.cut);
    if (!format.cut) return PlaceBalanced(text, format, smallest, paragraph);
    if (!paragraph.Fits()) paragraph.CutToBox();
    return paragraph.Place();
}

Vec2 Measure(const ShapedText& text, const TextFormat& format) {
    return format.fontSize > 0 ? Paragraph(text, format, format.fontSize, format.cut).Size() : Vec2{};
}

}  // namespace lake
