/*
 * Loads the game's tunables from JSON and draws how many moves pass before a playable card is
 * forced. Load fills two tables of difficulty rows, which the later calls look up by a number that
 * counts from 1. A number without a row falls back to the base range for moves and to 0 for the
 * change in deck size.
 */
#include "core/settings/GameSettings.h"

#include <fmt/format.h>

#include "core/settings/DataFile.h"
#include "core/util/Utility.h"
#include "platform/ui/Text.h"

namespace lake {
namespace {

using Difficulties = std::vector<DynamicGameDifficulty>;

// Keeps the order of the file, since a row's place in the list is the number that callers ask for.
Difficulties ReadDifficulties(const Json& rows) {
    Difficulties difficulties;
    for (const Json& row : rows.Items()) {
        difficulties.push_back({._minCountToForceTrueCard = row["minCountToForceTrueCard"].AsInt(),
                                ._maxCountToForceTrueCard = row["maxCountToForceTrueCard"].AsInt(),
                                ._deltaCardForDeck = row["deltaCardForDeck"].AsInt()});
    }
    return difficulties;
}

/// Asserts and gives null when there is no such row.
const DynamicGameDifficulty* FindRow(const Difficulties& rows, int number) {
    // With three rows, 1 to 3 are valid and 3 reads index 2, while 0 and 4 assert and give null.
    // The signed size keeps the comparison right for negative numbers.
    if (!Utility::myassert(number >= 1 && number <= std::ssize(rows))) return nullptr;
    return &rows[static_cast<std::size_t>(number - 1)];
}

int DrawMoves(std::string_view tag, int min, int max, Text* labelInfo) {
    // The label gets the range and not the number drawn. A range of 3 to 5 is shown as it is, but
    // goes to Range as 3 and 6.
    if (labelInfo) labelInfo->SetText(fmt::format("[{}] Min move {} Max move {}", tag, min, max));
    return Random::Shared().Range(min, max + 1);
}

}  // namespace

GameSettings GameSettings::Load() {
    const Json json = LoadDataFile("data/game_settings.json");
    // The field's present value is passed as the fallback, so a key that the file leaves out keeps
    // the default from the header. This needs the freshly made settings below.
    const auto readInt = [&](std::string_view key, int& field) { field = json[key].AsInt(field); };
    const auto readFloat = [&](std::string_view key, float& field) { field = json[key].AsFloat(field); };

    GameSettings settings;
    readInt("defaultGameWidth", settings.DefaultGameWidth);
    readInt("defaultGameHeight", settings.DefaultGameHeight);
    readInt("defaultDeckCardsCount", settings._defaultDeckCardsCount);
    readInt("collectCardReward", settings.CollectCardReward);
    readFloat("backFade", settings.BackFade);
    readFloat("flyCardToDeckTime", settings.FlyCardToDeckTime);
    readFloat("hideShowMenuHudTime", settings.HideShowMenuHudTime);
    readFloat("hideShowGameHudTime", settings.HideShowGameHudTime);
    readFloat("mainMenuMoveTime", settings.MainMenuMoveTime);
    readInt("difficultyStartingFromLevel", settings.GameDifficultyStartingFromLevel);
    readInt("baseMinMoveToForceTrueCard", settings._baseMinMoveToForceTrueCard);
    readInt("baseMaxMoveToForceTrueCard", settings._baseMaxMoveToForceTrueCard);
    settings._easilyDifficulties = ReadDifficulties(json["easilyDifficulties"]);
    settings._complexDifficulties = ReadDifficulties(json["complexDifficulties"]);
    readInt("gameReminderFromLevel", settings.GameReminderFromLevel);
    readInt("gameReminderToLevel", settings.GameReminderToLevel);
    readFloat("gameReminderPreDelay", settings.GameReminderPreDelay);
    readFloat("gameReminderDelay", settings.GameReminderDelay);
    // These two pass no fallback, unlike the numbers above, so their defaults in the header play
    // no part after loading.
    settings.EnableNotifications = json["enableNotifications"].AsBool();
    settings.EnableAds = json["enableAds"].AsBool();
    // The screen size and the current deck size aren't read here. They stay 0 until they are set,
    // so SetDeckCardsCount has to run before DeckCardsCount is of use.
    return settings;
}

int GameSettings::GeCountMovesToForceTrueCardForBaseDifficulty(Text* labelInfo) const {
    return DrawMoves("BASE", _baseMinMoveToForceTrueCard, _baseMaxMoveToForceTrueCard, labelInfo);
}

int GameSettings::GeCountMovesToForceTrueCardForEasilyDifficulty(int difficultyGame, Text* labelInfo) const {
    const DynamicGameDifficulty* row = FindRow(_easilyDifficulties, difficultyGame);
    // FindRow has asserted by now. The base range still gives the caller a usable count of moves.
    if (!row) return GeCountMovesToForceTrueCardForBaseDifficulty(labelInfo);
    return DrawMoves("EASILY", row->_minCountToForceTrueCard, row->_maxCountToForceTrueCard, labelInfo);
}

int GameSettings::GeCountMovesToForceTrueCardForComplexDifficulty(int difficultyGame, Text* labelInfo) const {
    const DynamicGameDifficulty* row = FindRow(_complexDifficulties, difficultyGame);
    if (!row) return GeCountMovesToForceTrueCardForBaseDifficulty(labelInfo);
    return DrawMoves("COMOLEX", row->_minCountToForceTrueCard, row->_maxCountToForceTrueCard, labelInfo);
}

int GameSettings::GetDeltaCardDeckForEasilyDifficulty(int difficultyGame) const {
    const DynamicGameDifficulty* row = FindRow(_easilyDifficulties, difficultyGame);
    // The result is added to the pile's size, so 0 for a row that doesn't exist leaves the pile as
    // it was.
    return row ? row->_deltaCardForDeck : 0;
}

int GameSettings::GetDeltaCardDeckForComplexDifficulty(int difficultyGame) const {
    const DynamicGameDifficulty* row = FindRow(_complexDifficulties, difficultyGame);
    return row ? row->_deltaCardForDeck : 0;
}

}  // namespace lake
