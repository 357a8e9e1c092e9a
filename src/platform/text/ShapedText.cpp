#include "platform/text/ShapedText.h"

#include <string>

#include <fmt/format.h>

#include "platform/base/Diagnostics.h"
#include "platform/base/Parse.h"
#include "platform/base/Utf8.h"
#include "platform/text/Fonts.h"

namespace lake {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200b;
// Closing brackets and quotes, small kana, iteration marks, prolonged sound marks, hyphens, and punctuation in its
// full and half widths.
constexpr std::u32string_view kNeverFirst =
    U")]｝〕〉》」』】〙〗〟’｠»）］ヽヾゝゞーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎゕゖ"
    U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ々〻‐゠–〜～?!‼⁇⁈⁉？！・、:;,。.：；，．%％";
// Japanese may begin a line with an ellipsis; the layout keeps one on the line of the word before it.
constexpr std::u32string_view kEllipses = U"…‥";
// Opening brackets and quotes.
constexpr std::u32string_view kNeverLast = U"([｛〔〈《「『【〘〖〝‘｟«（［";
constexpr std::u32string_view kDashes = U"—…‥〳〴〵";
constexpr std::u32string_view kDigits = U"0123456789";

bool IsIn(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

/// Not inside a run of dashes, nor of digits.
bool IsCharactersCanBeSeparated(char32_t symbol1, char32_t symbol2) {
    const auto bothIn = [&](std::u32string_view set) { return IsIn(set, symbol1) && IsIn(set, symbol2); };
    return !bothIn(kDashes) && !bothIn(kDigits);
}

bool IsSymbolCanBeFirstInJapaneseLang(char32_t symbol) {
    return !IsIn(kNeverFirst, symbol);
}

bool IsSymbolCanBeLastInJapaneseLang(char32_t symbol) {
    return !IsIn(kNeverLast, symbol);
}

bool IsJapanese(char32_t character) {
    return (character >= 0x3000 && character <= 0x9fff) || (character >= 0xff00 && character <= 0xffef);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    if (IsIn(kEllipses, after)) return false;
    // Also where a language sets a blank before its "!", ":" or "»".
    if (before == U' ' || before == kZeroWidthSpace) return !IsIn(kNeverFirst, after);
    if (before == U'-') return IsLetter(after);
    // A count stays with its counter word.
    if (IsDigit(before) || !(IsJapanese(before) || IsJapanese(after))) return false;
    return JapaneseAllowsBreak(before, after);
}

/// The tags that are open at a point of the text.
class Markup {
public:
    /// Takes the tag that the text starts with, and answers with its length; 0 when it starts with none.
    std::size_t Read(std::u32string_view text) {
        const std::size_t end = text.starts_with(U'<') ? text.find(U'>') : std::u32string_view::npos;
        return end != std::u32string_view::npos && Apply(EncodeUtf8(text.substr(1, end - 1))) ? end + 1 : 0;
    }

    [[nodiscard]] bool IsBold() const { return _boldDepth > 0; }
    [[nodiscard]] std::optional<Color> GetColor() const {
        return _colors.empty() ? std::nullopt : std::optional(_colors.back());
    }

private:
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColorTag = "color=";
        if (Color color; tag.starts_with(kColorTag) && Parse(tag.substr(kColorTag.size()), color)) {
            _colors.push_back(color);
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag == "b") {
            ++_boldDepth;
        } else if (tag == "/b") {
            if (_boldDepth > 0) --_boldDepth;
        } else {
            return false;
        }
        return true;
    }

    std::vector<Color> _colors;
    int _boldDepth = 0;
};

}  // namespace

bool JapaneseAllowsBreak(char32_t before, char32_t after) {
    return IsCharactersCanBeSeparated(before, after) && IsSymbolCanBeFirstInJapaneseLang(after) &&
           IsSymbolCanBeLastInJapaneseLang(before);
}

ShapedText Shape(std::string_view text, FontWeight weight, bool plain) {
    const std::u32string characters = DecodeUtf8(text);
    Fonts& fonts = Fonts::Get();
    Markup markup;
    ShapedText shaped;
    for (std::u32string_view rest = characters; !rest.empty();) {
        if (const std::size_t tagLength = plain ? 0 : markup.Read(rest)) {
            rest.remove_prefix(tagLength);
            continue;
        }
        ShapedCharacter next{.character = rest.front() == U'\t' ? U' ' : rest.front(), .color = markup.GetColor()};
        rest.remove_prefix(1);

        if (!IsControl(next.character) && next.character != kZeroWidthSpace) {
            const Fonts::Letter& letter = fonts.Find(next.character, markup.IsBold() ? FontWeight::Black : weight);
            if (letter.glyph.index == 0 && !plain) {
                ReportMissing(fmt::format("glyph U+{:04X} in \"{}\"", static_cast<unsigned>(next.character), text));
            }
            next.glyph = letter.glyph;
            next.advance = letter.advance;
            next.hasInk = letter.height > 0;
        }
        if (!shaped.empty()) {
            shaped.back().advance += fonts.Kerning(shaped.back().glyph, next.glyph);
            next.mayStartLine = MayBreakBetween(shaped.back().character, next.character);
        }
        shaped.push_back(next);
    }
    return shaped;
}

}  // namespace lake
