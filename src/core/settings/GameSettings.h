#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace lake {

class Text;

/// One step of the dynamic difficulty.
struct DynamicGameDifficulty {
    /// The range of draws after which the deck forces a playable card.
    int _minCountToForceTrueCard = 0;
    int _maxCountToForceTrueCard = 0;
    /// Added to the size of the closed pile.
    int _deltaCardForDeck = 0;
};

/// The tunables of content/data/game_settings.json. Times are seconds.
class GameSettings {
public:
    static GameSettings Load();

    static inline const Vec2 DefaultResolution{1080, 1920};
    static inline const Vec2 ExtendedResolution{1080, 2048};

    /// The screen, set at start-up.
    int GameWidth = 0;
    int GameHeight = 0;
    /// The screen that the level files are laid out for.
    int DefaultGameWidth = 1080;
    int DefaultGameHeight = 1920;

    float BackFade = 0.4f;
    float FlyCardToDeckTime = 0.55f;
    float HideShowMenuHudTime = 0.2f;
    float HideShowGameHudTime = 0.3f;
    float MainMenuMoveTime = 0.3f;
    /// Coins for one played card, before the bet and the combo.
    int CollectCardReward = 10;

    /// The levels on which an idle Play button calls for a tap.
    int GameReminderFromLevel = 4;
    int GameReminderToLevel = 10;
    float GameReminderPreDelay = 3;
    float GameReminderDelay = 3;

    bool EnableNotifications = false;
    bool EnableAds = false;

    /// The size of the running level's closed pile.
    [[nodiscard]] int DeckCardsCount() const { return _currentDeckCardCount; }
    /// 0 or less stands for the default size.
    void SetDeckCardsCount(int count) { _currentDeckCardCount = count > 0 ? count : _defaultDeckCardsCount; }

    // --- Dynamic difficulty. Rows count from 1; `labelInfo`, which may be null, is told the range of the draw. ---

    int GameDifficultyStartingFromLevel = 3;

    [[nodiscard]] int CountEasilyDifficulties() const { return static_cast<int>(_easilyDifficulties.size()); }
    [[nodiscard]] int CountComplexDifficulties() const { return static_cast<int>(_complexDifficulties.size()); }
    [[nodiscard]] int GeCountMovesToForceTrueCardForBaseDifficulty(Text* labelInfo) const;
    [[nodiscard]] int GeCountMovesToForceTrueCardForEasilyDifficulty(int difficultyGame, Text* labelInfo) const;
    [[nodiscard]] int GeCountMovesToForceTrueCardForComplexDifficulty(int difficultyGame, Text* labelInfo) const;
    [[nodiscard]] int GetDeltaCardDeckForEasilyDifficulty(int difficultyGame) const;
    [[nodiscard]] int GetDeltaCardDeckForComplexDifficulty(int difficultyGame) const;

private:
    int _defaultDeckCardsCount = 10;
    int _currentDeckCardCount = 0;
    int _baseMinMoveToForceTrueCard = 3;
    int _baseMaxMoveToForceTrueCard = 5;
    std::vector<DynamicGameDifficulty> _easilyDifficulties;
    std::vector<DynamicGameDifficulty> _complexDifficulties;
};

}  // namespace lake
