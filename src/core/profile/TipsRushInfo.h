#pragma once

namespace lake {

/// The saved state of the present tips rush.
struct TipsRushInfo {
    static constexpr double _timeActive = 216000;
    static constexpr double _timeToNextGeneration = 3600;

    /// False only before the first event.
    bool _wasGenerrate = false;
    /// The event's id, which seeds its ladder.
    int _sid = 0;
    /// The player has yet to see the event's end; until then the wait for the next one stands still.
    bool _lastCast = true;
    bool _wasShownAboutDialog = false;
    double _remainingActiveTime = 0;
    double _remainingTimeToGenerate = 0;
    int _currentChain = 0;
    int _currentProgress = 0;
    bool _mainRewardAvailable = false;
};

}  // namespace lake
