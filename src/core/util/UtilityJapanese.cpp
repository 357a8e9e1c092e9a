#include "core/util/Utility.h"
#include "platform/base/Utf8.h"
#include "platform/text/ShapedText.h"

namespace lake::Utility {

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
        // A break that the text brings along starts the count again.
        if (symbol == U'\n') {
            broken += symbol;
            onLine = 0;
            --left;
            continue;
        }
        if (onLine >= lineLength && left > stub && JapaneseAllowsBreak(broken.back(), symbol)) {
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
