#pragma once

#include <string>
#include <vector>

namespace lake {

/// The saved state of the present battle-pass season.
struct BattlePassInfo {
    static constexpr double _timeActive = 1209600;
    static constexpr double _timeToNextGeneration = 432000;

    /// False only before the first season.
    bool _wasGenerrate = false;
    /// Only carried from save to save: both tracks are always open.
    bool _paidRewardsUnlocked = false;
    /// The season's id, which seeds its chains; -1 once the ended season was removed.
    int _sid = 0;
    /// The player has yet to see the season's end; until then the wait for the next one stands still.
    bool _lastCast = true;
    bool _wasShownAboutDialog = false;
    double _remainingActiveTime = 0;
    double _remainingTimeToGenerate = 0;
    /// Keys applied, and keys won but not applied yet.
    int _currentProgress = 0;
    int _colectedProgress = 0;
    int _additionalCoinsForGenerator = 0;
    /// One for each claimed reward, as in "12_Free".
    std::vector<std::string> _receivedRewardIds;
};

}  // namespace lake
