#pragma once

#include <memory>

#include "platform/services/Ads.h"

namespace lake {

/// One stand-in behind the three networks: every ad is the game's own card, shown by the presenter. A primary ad
/// without a unit id fails to load, and the fallback network needs a game id, so settings choose who serves.
class StandInAds final : public AdNetworks {
public:
    /// Whether each network has ads to give. Loads fail on one that has none.
    struct Stock {
        bool primary = true;
        bool fallback = true;
        bool alternate = true;
    };

    /// What the three networks share.
    struct Stage;

    StandInAds();

    PrimaryAdNetwork& Primary() override { return *_primary; }
    FallbackAdNetwork& Fallback() override { return *_fallback; }
    AlternateAdNetwork& Alternate() override { return *_alternate; }

    void SetPresenter(AdPresenter presenter) override;
    void Poll() override;

    void SetStock(Stock stock);

private:
    std::shared_ptr<Stage> _stage;
    std::unique_ptr<PrimaryAdNetwork> _primary;
    std::unique_ptr<FallbackAdNetwork> _fallback;
    std::unique_ptr<AlternateAdNetwork> _alternate;
};

}  // namespace lake
