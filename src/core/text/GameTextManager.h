#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/Component.h"

namespace lake {

enum class Language { English, German, Spanish, French, Japanese, Portuguese, Russian };

inline constexpr std::array kLanguages{Language::English,  Language::German,     Language::Spanish, Language::French,
                                       Language::Japanese, Language::Portuguese, Language::Russian};

/// By two-letter code, as in "ja"; English for every language that has no table.
Language LanguageOfCode(std::string_view code);
/// Under content/.
std::string TextTablePath(Language language);

using TextTable = std::unordered_map<int, std::string>;

/// Japanese has no blanks to wrap at, so a long text is broken by these counts. Other languages ignore them.
struct LineBreaks {
    int countLinesInJapanese = 1;
    /// Holds over the count of lines when it is above 0.
    int countCharsInLine = -1;
};

/// Every word that the game shows, in the player's language, by numeric id.
class GameTextManager final : public Component {
public:
    /// "no text" for an unknown id.
    [[nodiscard]] std::string GetGameText(int textId, LineBreaks lineBreaks = {}) const;
    [[nodiscard]] Language GetLanguage() const { return _language; }
    /// Reads that language's table over the texts held so far.
    void ForceSwitchLanguage(Language language);

    /// A line is an id, a blank and the text, in which "\n" breaks the line. One that holds "//" or "--/" is a
    /// comment, and the later of two lines with one id wins.
    void ParseGameText(std::string_view table);
    [[nodiscard]] const TextTable& GameTexts() const { return _gameTexts; }

private:
    TextTable _gameTexts;
    Language _language = Language::English;
};

}  // namespace lake
