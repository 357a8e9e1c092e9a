#include "core/util/Utility.h"
#include "platform/base/Utf8.h"

namespace lake::Utility {
namespace {

constexpr std::u32string_view kDashes = U"—…‥〳〴〵";
constexpr std::u32string_view kDigits = U"0123456789";
constexpr std::u32string_view kNeverFirst =
    U")]｝〕〉》」』】〙〗〟’｠»ヽヾーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎゕゖ"
    U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ々〻‐゠–〜?!‼⁇⁈⁉・、:;,。.";
constexpr std::u32string_view kNeverLast = U"([｛〔〈《「『【〘〖〝‘｟«";

bool IsIn(std::u32string_view set, char32_t symbol) {
    return set.find(symbol) != std::u32string_view::npos;
}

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

bool CanBreakBetween(char32_t last, char32_t first) {
    return IsCharactersCanBeSeparated(last, first) && IsSymbolCanBeFirstInJapaneseLang(first) &&
           IsSymbolCanBeLastInJapaneseLang(last);
}

}  // namespace

std::string AddSpacesForJapanesLangStr(std::string_view inStr, int needSpaces, int minMaxSymbolsCount) {
    const std::u32string text = DecodeUtf8(inStr);
    const int length = static_cast<int>(text.size());
    int lineLength = minMaxSymbolsCount;
    if (lineLength <= 0 && needSpaces > 0) lineLength = length / needSpaces;
    if (lineLength <= 0) return std::string(inStr);

    // No break leaves a stub of this many characters or fewer.
    const int stub = std::max(lineLength / 4, 1);
    std::u32string broken;
    int onLine = 0;
    int left = length;
    for (const char32_t symbol : text) {
        if (onLine >= lineLength && left > stub && CanBreakBetween(broken.back(), symbol)) {
            broken += U'\n';
            onLine = 0;
        }
        broken += symbol;
        ++onLine;
        --left;
    }
    return EncodeUtf8(broken);
}

}  // namespace lake::Utility
