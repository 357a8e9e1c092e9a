/*
 * Moves the player through the level files and adapts the difficulty to results. IncLevelXml goes
 * through the files in order and, past the last one, draws replays whose newest entry GetLevelXml
 * returns. CalculateGameResult turns streaks into difficulty steps, which the deck methods read
 * through EffectiveDifficulty.
 */
#include <algorithm>

#include "core/Game.h"
#include "core/profile/User.h"
#include "core/services/AnalyticsRealization.h"

namespace lake {
namespace {

constexpr int kFirstReplayedLevelXml = 30;
/// So many of the last replays are not drawn again.
constexpr std::size_t kRememberedReplays = 10;
// Bounds the search: after so many redraws a repeat is accepted.
constexpr int kMaxRedraws = 1000;
/// So many like results in a row move the difficulty one step.
constexpr int kResultsPerDifficultyStep = 3;

}  // namespace

int User::StartLevelCoeff() const {
    // Clamped on reading, because the setter and Load store the bet unchecked. A stored 5 reads as
    // 3.
    return std::clamp(_startLevelCoeff, 1, kMaxStartLevelCoeff);
}

void User::IncLevelId() {
    CurrentLevelId = Utility::SaturatingAdd(CurrentLevelId, 1);
    RequestSave();
    AnalyticsRealization::SetUserLevel(CurrentLevelId);
}

void User::IncLevelXml() {
    // Tested before the step: from 244 the player still moves on to file 245, and only the next
    // call starts the replays.
    _newLevelsAreOver = CurrentLevelXml >= MaxCountLevelXml;
    if (_newLevelsAreOver) {
        CurrentLevelXml = MaxCountLevelXml;
        DrawReplayLevel();
    } else {
        ++CurrentLevelXml;
        _randomLevels.clear();
    }
    RequestSave();
}

void User::DrawReplayLevel() {
    const auto draw = [] { return Random::Shared().Range(kFirstReplayedLevelXml, MaxCountLevelXml + 1); };
    int level = draw();
    for (int redraws = 0; redraws < kMaxRedraws && Utility::Contains(_randomLevels, level); ++redraws) level = draw();
    _randomLevels.push_back(level);
    // The new level goes in at the back and the oldest leaves from the front, so the back stays
    // the one to play.
    if (_randomLevels.size() > kRememberedReplays) _randomLevels.erase(_randomLevels.begin());
}

void User::ClearReplays() {
    _newLevelsAreOver = false;
    _randomLevels.clear();
}

int User::GetLevelXml() const {
    if (!_newLevelsAreOver) return CurrentLevelXml;
    // A loaded record can say that the levels are over yet hold no replays; the last file then
    // stands in.
    return Utility::myassert(!_randomLevels.empty()) ? _randomLevels.back() : MaxCountLevelXml;
}

void User::IncCountLaunchGame() {
    CountLaunchGame = Utility::SaturatingAdd(CountLaunchGame, 1);
    RequestSave();
}

// --- Difficulty ---

void User::CalculateGameResult(bool win) {
    const int step = win ? 1 : -1;
    // A result against the streak restarts it at one: after two wins, a loss gives -1, not 1.
    const bool breaksStreak = win ? _currentCountGameResult < 0 : _currentCountGameResult > 0;
    _currentCountGameResult = breaksStreak ? step : Utility::SaturatingAdd(_currentCountGameResult, step);
    // The third win in a row adds a step and so does the sixth; the third loss, at -3, takes one
    // away. The streak is never 0 here.
    if (_currentCountGameResult % kResultsPerDifficultyStep == 0) _difficultyGame += step;
    ClampDifficulty();
    RequestSave();
}

void User::ClampDifficulty() {
    _difficultyGame =
        std::clamp(_difficultyGame, -Settings().CountEasilyDifficulties(), Settings().CountComplexDifficulties());
}

int User::EffectiveDifficulty(bool forTest) const {
    return forTest || CurrentLevelId < Settings().GameDifficultyStartingFromLevel ? 0 : _difficultyGame;
}

int User::CountMoveToForceTrueCard(Text* labelInfo, bool forTest) const {
    const int difficulty = EffectiveDifficulty(forTest);
    if (difficulty > 0) return Settings().GeCountMovesToForceTrueCardForComplexDifficulty(difficulty, labelInfo);
    // The settings take a positive row number, so -2 asks for easy row 2.
    if (difficulty < 0) return Settings().GeCountMovesToForceTrueCardForEasilyDifficulty(-difficulty, labelInfo);
    return Settings().GeCountMovesToForceTrueCardForBaseDifficulty(labelInfo);
}

int User::DeltaCardForDeck(bool forTest) const {
    const int difficulty = EffectiveDifficulty(forTest);
    if (difficulty > 0) return Settings().GetDeltaCardDeckForComplexDifficulty(difficulty);
    if (difficulty < 0) return Settings().GetDeltaCardDeckForEasilyDifficulty(-difficulty);
    return 0;
}

}  // namespace lake
