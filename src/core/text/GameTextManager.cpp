/*
 * Loads the text table of one language and answers lookups by numeric id. ForceSwitchLanguage
 * picks the file, ParseGameText writes its lines into the map, and GetGameText reads from there,
 * breaking up Japanese texts on the way out. The map isn't cleared in between, so an id that the
 * new table lacks keeps its earlier text.
 */
#include "core/text/GameTextManager.h"

#include <fmt/format.h>

#include "core/util/Utility.h"
#include "platform/base/Diagnostics.h"
#include "platform/base/Parse.h"
#include "platform/resources/Resources.h"

namespace lake {
namespace {

/// In the order of the languages.
constexpr std::array<std::string_view, kLanguages.size()> kLanguageCodes{"en", "de", "es", "fr", "ja", "pt", "ru"};

// The markers count anywhere in the line, not just at its start, so no text can contain either of
// them.
bool IsComment(std::string_view line) {
    return line.find("//") != std::string_view::npos || line.find("--/") != std::string_view::npos;
}

std::string Unescape(std::string_view written) {
    // Takes off one trailing blank at most; of two, one stays.
    if (written.ends_with(' ')) written.remove_suffix(1);
    std::string text(written);
    // Turns each written backslash and "n", two characters, into one line break. The search goes
    // on from that break, which can't match again.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, 1, '\n');
    return text;
}

}  // namespace

Language LanguageOfCode(std::string_view code) {
    const auto found = std::ranges::find(kLanguageCodes, code);
    // The index of the code is the enum value: "ja" is at 4, which is Language::Japanese. Both
    // lists must therefore keep one order.
    return found == kLanguageCodes.end() ? Language::English : static_cast<Language>(found - kLanguageCodes.begin());
}

std::string TextTablePath(Language language) {
    const std::string_view code = kLanguageCodes.at(static_cast<std::size_t>(language));
    // The Japanese file is named with "jp", although the language's code is "ja".
    return fmt::format("texts/game_texts_{}.txt", language == Language::Japanese ? "jp" : code);
}

std::string GameTextManager::GetGameText(int textId, LineBreaks lineBreaks) const {
    const auto text = _gameTexts.find(textId);
    if (text == _gameTexts.end()) {
        ReportMissing(fmt::format("text {}", textId));
        return "no text";
    }
    if (_language != Language::Japanese) return text->second;
    return Utility::AddSpacesForJapanesLangStr(text->second, lineBreaks.countLinesInJapanese,
                                               lineBreaks.countCharsInLine);
}

void GameTextManager::ForceSwitchLanguage(Language language) {
    _language = language;
    const std::optional<std::string> table = Resources::ReadText(TextTablePath(language));
    if (Utility::myassert(table.has_value(), this, "File not found!")) ParseGameText(*table);
}

void GameTextManager::ParseGameText(std::string_view table) {
    const std::vector<std::string_view> lines = SplitWords(table, "\r\n");
    Utility::myassert(!lines.empty(), this, "File can't read!");
    for (const std::string_view line : lines) {
        const std::size_t blank = line.find(' ');
        // Skips lines with no id in front of the first blank, and lines with no blank at all.
        if (blank == 0 || blank == std::string_view::npos || IsComment(line)) continue;
        const std::optional<int> id = Utility::ParseInt(line.substr(0, blank));
        Utility::myassert(id.has_value(), this, "Can't parse line!");
        _gameTexts[id.value_or(0)] = Unescape(line.substr(blank + 1));
    }
}

}  // namespace lake
