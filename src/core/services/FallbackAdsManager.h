#pragma once

#include <map>
#include <string>

#include "core/services/AdSource.h"

namespace lake {

/// The video network that steps in when the primary one has no ad. It has one placement of each kind.
class FallbackAdsManager final : public AdSource {
public:
    FallbackAdsManager(FallbackAdNetwork& network, const std::string& gameId, bool testMode);

    [[nodiscard]] bool IsReady(AdKind kind) const override;
    void Show(AdKind kind) override;

private:
    /// Each failure in a row doubles the wait before the next try, from the first of these up to the second.
    static constexpr float kFirstRetryDelay = 2;
    static constexpr float kLongestRetryDelay = 64;

    struct Placement {
        bool ready = false;
        float retryDelay = kFirstRetryDelay;
    };

    void InitializeAds(const std::string& gameId, bool testMode);
    void ShowRewardedAd();
    void ShowInterstitialAd();
    void Load(const std::string& placementId);
    void OnInitializationComplete();
    static void OnInitializationFailed(const AdError& error);
    void OnFallbackAdLoaded(const std::string& placementId);
    void OnFallbackAdFailedToLoad(const std::string& placementId, const AdError& error);
    void OnFallbackAdShowFailure(const std::string& placementId, const AdError& error);
    void OnFallbackAdShowComplete(const std::string& placementId, AdCompletion completion);

    FallbackAdNetwork& _network;
    std::map<std::string, Placement> _placements;
};

}  // namespace lake
