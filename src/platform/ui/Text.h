#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace lake {

/// How far a character moves the pen, and how high its ink is.
struct GlyphMetrics {
    float advance = 0;
    float height = 0;
};

/// Text in its node's rectangle, wrapped and shrunk to fit. It understands <color=#rrggbb[aa]> and <b>.
class Text final : public Graphic {
public:
    float FontSize = 44;
    /// It shrinks down to this size before it overflows.
    float MinFontSize = 32;
    FontWeight Weight = FontWeight::Black;
    TextAlign Align = TextAlign::Center;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    bool Wrap = true;
    float LineSpacing = 1;
    /// For text from outside: tags are shown as they stand, and what doesn't fit is cut with an ellipsis.
    bool Plain = false;

    float OutlineWidth = 0;
    Color OutlineColor = kBlack;
    /// No shadow while this is zero.
    Vec2 ShadowOffset{};
    Color ShadowColor = kBlack.WithAlpha(0.4f);
    /// Bends the line into the arc 2t(1 - t) times this height, t running from 0 to 1 over its width.
    float Bend = 0;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    /// At `FontSize`, broken only at its own line ends.
    [[nodiscard]] Vec2 PreferredSize() const override;
    /// At `FontSize`, wrapped to that width.
    [[nodiscard]] float PreferredHeight(float width) const;
    [[nodiscard]] GlyphMetrics MetricsOf(char32_t character) const;
    /// False when it overflows its rectangle at its smallest size.
    [[nodiscard]] bool Fits() const;
    /// The text without its tags.
    [[nodiscard]] std::string VisibleText() const;

    void Draw(Painter& painter) override;

private:
    void Bind(Bindings& bindings) override;

    [[nodiscard]] TextFormat FormatFor(Vec2 box) const;
    [[nodiscard]] const ShapedText& Shaped() const;
    [[nodiscard]] const TextLayout& LaidOut() const;

    std::string _text;

    // Each is made when it is first needed, and again once what it was made for has changed.
    mutable ShapedText _shaped;
    mutable std::optional<std::pair<FontWeight, bool>> _shapedFor;
    mutable TextLayout _layout;
    mutable std::optional<TextFormat> _layoutFor;
};

}  // namespace lake
