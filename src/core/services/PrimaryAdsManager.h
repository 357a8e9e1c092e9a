#pragma once

#include <memory>
#include <string>

#include "core/services/AdSource.h"

namespace lake {

/// The primary network, whose ads are each good for one showing. One that fails to load is not tried again.
class PrimaryAdsManager final : public AdSource {
public:
    PrimaryAdsManager(PrimaryAdNetwork& network, std::string rewardedUnitId, std::string interstitialUnitId);

    [[nodiscard]] bool IsReady(AdKind kind) const override { return AdOf(kind).IsLoaded(); }
    void Show(AdKind kind) override { AdOf(kind).Show(); }

private:
    [[nodiscard]] PrimaryAd& AdOf(AdKind kind) const {
        return kind == AdKind::Rewarded ? *_primaryRewardedAd : *_primaryInterstitialAd;
    }
    void CreateAndLoadRewardedAd();
    void CreateAndLoadInterstitialAd();
    static void Log(const std::string& message);

    PrimaryAdNetwork& _network;
    std::string _rewardedUnitId;
    std::string _interstitialUnitId;
    std::unique_ptr<PrimaryAd> _primaryRewardedAd;
    std::unique_ptr<PrimaryAd> _primaryInterstitialAd;
    /// The open rewarded ad has been watched to its end.
    bool _needRewardedAdAction = false;
};

}  // namespace lake
