#pragma once

namespace lake {

/// The saved state of the coin generator's present cycle.
struct GeneratorCoinsInfo {
    static constexpr double _timeActiveTime = 3600;

    /// The player has a generator.
    bool _wasGenerated = false;
    int _extraCoinsForShowAds = 0;
    double _remainingActiveTime = 0;
    /// The coins wait to be collected.
    bool _coinsGenerated = false;
    /// This cycle's bonus ad has been used.
    bool _wasShownAds = false;

    /// A cycle that has just begun.
    static GeneratorCoinsInfo GenerateInfo() {
        return {._wasGenerated = true, ._remainingActiveTime = _timeActiveTime};
    }
};

}  // namespace lake
