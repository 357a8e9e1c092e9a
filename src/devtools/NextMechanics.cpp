/*
 * Searches the level files in order for the next one that shows a kind of special card not met
 * earlier in the search. The level reached and the kinds seen are kept in the main controller, so
 * a new call goes on after the level that the last one returned. A file's card names are filtered
 * and stripped of their numbers before they are compared with the seen ones.
 */
#include "devtools/NextMechanics.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/cards/CardNames.h"
#include "board/level/LevelFile.h"
#include "core/Game.h"
#include "platform/resources/Resources.h"

namespace lake {

namespace {

using Names = std::vector<std::string>;

void GenerateCardNamesPull() {
    for (const std::string_view suit : kCardSuits) {
        for (const std::string_view value : kCardValues)
            Main().CardNamesPull.push_back(fmt::format("{}_{}", value, suit));
    }
}

// True for a special card. The names of plain cards are built on the first call and kept.
bool CheckNameCard(const std::string& name) {
    if (Main().CardNamesPull.empty()) GenerateCardNamesPull();
    return name != "random_card" && !Utility::Contains(Main().CardNamesPull, name);
}

std::string RemoveNumberValueIfNeed(const std::string& name) {
    const std::size_t last = name.rfind('_');
    // Cuts a numeric tail alone: "ice_3" becomes "ice", while "card_red" stays whole.
    return last != std::string::npos && Utility::ParseInt(name.substr(last + 1)) ? name.substr(0, last) : name;
}

void AddLastNameCards(const Names& names) {
    Names& seen = Main().LastCadNammes;
    Utility::AddUniqueElements(seen, names);
    // Either name of a pair marks both as seen, so card_black after card_red isn't news.
    for (const Names& pair : {Names{"random_card_up", "random_card_down"}, Names{"card_red", "card_black"}}) {
        if (std::ranges::find_first_of(names, pair) != names.end()) Utility::AddUniqueElements(seen, pair);
    }
}

}  // namespace

Names GetUniqueCardNames(int levelId) {
    const std::string path = LevelFilePath(levelId);
    // A missing or malformed file yields no kinds, so the search walks past it.
    if (!Resources::Has(path)) return {};
    const std::optional<LevelFile> level = ParseLevelFile(Resources::ReadText(path).value_or(""),
                                                          Settings().DefaultGameWidth, Settings().DefaultGameHeight);
    if (!level) return {};

    Names kinds;
    for (const CardFromXmlInfo& card : level->cards) {
        if (CheckNameCard(card.Name)) Utility::AddUniqueElements(kinds, {RemoveNumberValueIfNeed(card.Name)});
    }
    return kinds;
}

std::optional<int> FindLevelWithNextMechanics() {
    MainController& main = Main();
    for (int step = 0; step < User::MaxCountLevelXml; ++step) {
        // Wrapping to level 1 forgets the seen kinds, or a second pass would find nothing.
        if (++main.LastLevelXmlId > User::MaxCountLevelXml) {
            main.LastLevelXmlId = 1;
            main.LastCadNammes.clear();
        }
        const std::size_t seenBefore = main.LastCadNammes.size();
        AddLastNameCards(GetUniqueCardNames(main.LastLevelXmlId));
        if (main.LastCadNammes.size() > seenBefore) return main.LastLevelXmlId;
    }
    return std::nullopt;
}

}  // namespace lake
