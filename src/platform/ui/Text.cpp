/*
 * Turns a string into shaped characters, those into a layout for the node's size, and that into
 * glyphs on the painter. Shaping and layout are cached apart, each beside the values it was made
 * for, so a changed field is noticed at the next query. Measuring uses the shaped text with a
 * format of its own and doesn't fill the layout cache.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/base/Utf8.h"
#include "platform/render/Painter.h"
#include "platform/scene/Bindings.h"
#include "platform/text/Fonts.h"

namespace lake {

void Text::Bind(Bindings& bindings) {
    bindings.Value("text", _text);
    bindings.Value("color", Tint);
    bindings.Value("fontSize", FontSize);
    bindings.Value("minFontSize", MinFontSize);
    bindings.Enum("weight", Weight, {"Bold", "Black"});
    bindings.Enum("align", Align, {"Left", "Center", "Right"});
    bindings.Enum("verticalAlign", VerticalAlign, {"Top", "Middle", "Bottom"});
    bindings.Value("wrap", Wrap);
    bindings.Value("lineSpacing", LineSpacing);
    bindings.Value("plain", Plain);
    bindings.Value("outline", OutlineWidth);
    bindings.Value("outlineColor", OutlineColor);
    bindings.Value("shadow", ShadowOffset);
    bindings.Value("shadowColor", ShadowColor);
    bindings.Value("bend", Bend);
}

// Clearing `_shapedFor` is enough, because `Shaped()` then shapes again and drops the old layout
// too.
void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _shapedFor.reset();
}

Vec2 Text::PreferredSize() const {
    return Measure(Shaped(), FormatFor({}));
}

float Text::PreferredHeight(float width) const {
    return Measure(Shaped(), FormatFor({width, 0})).y;
}

// Scales by the full `FontSize`, even when the layout has shrunk the text.
GlyphMetrics Text::MetricsOf(char32_t character) const {
    const Fonts::Letter& letter = Fonts::Get().Find(character, Weight);
    return {letter.advance * FontSize, letter.height * FontSize};
}

bool Text::Fits() const {
    return LaidOut().fits;
}

// Reads the shaped characters, which know nothing of the rectangle, so it also holds those that
// the layout cuts off.
std::string Text::VisibleText() const {
    std::u32string characters;
    for (const ShapedCharacter& shaped : Shaped()) characters += shaped.character;
    return EncodeUtf8(characters);
}

void Text::Draw(Painter& painter) {
    if (_text.empty() || Tint.a <= 0) return;
    const TextLayout& layout = LaidOut();
    const Vec2 center = GetNode().LocalRect().Center();
    // How far ink may lie outside the layout's bounds. A shadow of (0, -4), an outline of 3, a
    // bend of 10 and a font size of 40 give (33, 37).
    const Vec2 reach = glm::abs(ShadowOffset) + (OutlineWidth + std::abs(Bend) + layout.fontSize / 2);
    if (!painter.Shows({center + layout.bounds.min - reach, center + layout.bounds.max + reach})) return;

    // At least 1, since the slope and `t` are divided by it.
    const float width = std::max(layout.bounds.Size().x, 1.0f);
    const auto drawLayer = [&](Vec2 offset, float outlineWidth, std::optional<Color> layerColor) {
        for (const TextLayout::Placed& placed : layout.glyphs) {
            // A color tag replaces the tint's color but still fades with it: a tag alpha of 0.5
            // under a tint alpha of 0.5 gives 0.25, and a shadow of alpha 0.4 then gets 0.1.
            const Color own = placed.color ? placed.color->WithAlpha(placed.color->a * Tint.a) : Tint;
            const Color color = layerColor ? layerColor->WithAlpha(layerColor->a * own.a) : own;
            const float t = (placed.pen.x + placed.advance / 2 - layout.bounds.min.x) / width;
            // The slope is the arc's derivative at the glyph's middle. The rise is the arc's
            // height there, less what the tilt gains over half the advance, because the pen stands
            // at the glyph's left end. With a bend of 20, a width of 200, an advance of 20 and t =
            // 0.25, the slope is 0.1 and the rise 7.5 - 1 = 6.5.
            const float slope = Bend * (2 - 4 * t) / width;
            const float rise = Bend * 2 * t * (1 - t) - slope * placed.advance / 2;
            painter.DrawGlyph(placed.glyph, center + placed.pen + offset + Vec2(0, rise),
                              {layout.fontSize, outlineWidth, color, slope});
        }
    };
    // Back to front. The shadow takes the outline's width too, so it is as broad as the outlined
    // text.
    if (ShadowOffset != Vec2{}) drawLayer(ShadowOffset, OutlineWidth, ShadowColor);
    if (OutlineWidth > 0) drawLayer({}, OutlineWidth, OutlineColor);
    drawLayer({}, 0, std::nullopt);
}

TextFormat Text::FormatFor(Vec2 box) const {
    return {.box = glm::max(box, 0.0f),
            .fontSize = FontSize,
            .minFontSize = MinFontSize,
            .lineSpacing = LineSpacing,
            .weight = Weight,
            .align = Align,
            .verticalAlign = VerticalAlign,
            .wrap = Wrap,
            .cut = Plain};
}

const ShapedText& Text::Shaped() const {
    // An empty `_shapedFor` differs from every pair, so the first call shapes as well.
    if (_shapedFor != std::pair(Weight, Plain)) {
        _shaped = Shape(_text, Weight, Plain);
        _shapedFor = {Weight, Plain};
        // The format may be unchanged while the characters aren't, so comparing formats alone
        // would keep a stale layout.
        _layoutFor.reset();
    }
    return _shaped;
}

const TextLayout& Text::LaidOut() const {
    // Must come before the comparison below, as it may clear `_layoutFor`.
    const ShapedText& shaped = Shaped();
    if (const TextFormat format = FormatFor(GetNode().Size()); _layoutFor != format) {
        _layout = LayOut(shaped, format);
        _layoutFor = format;
    }
    return _layout;
}

}  // namespace lake
