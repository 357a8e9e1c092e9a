#pragma once

#include <memory>
#include <string>

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace lake {

class AdSource;

/// The one way to the ad networks: it picks one that has an ad, and calls back when that was watched.
class AdsManager final : public Component {
public:
    AdsManager();
    ~AdsManager() override;

    /// Starts the networks of this edition, when ads are switched on.
    void Init();

    [[nodiscard]] bool RewardAdsAvailable();
    [[nodiscard]] bool InterstitialAdsAvailable();
    /// Calls back shortly after the ad has closed: always for an interstitial, and for a rewarded ad only when it
    /// was watched to its end. With ads switched off it calls back at once.
    void StartShowAd(bool isInterstitial, Callback<> showAdsCompleted, std::string placement);

private:
    Callback<> _showAdsCompleted;
    std::string _shownAdsPlacement;
};

}  // namespace lake
