/*
 * Holds one rewarded and one interstitial ad of the primary network and replaces each when it
 * closes. The constructor creates both, so AdOf has an object to return from then on, loaded or
 * not. Completion is reported from the closed events, and for a rewarded ad only if the reward
 * event came first.
 */
#include "core/services/PrimaryAdsManager.h"

#include <utility>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/services/AdsManager.h"

namespace lake {

PrimaryAdsManager::PrimaryAdsManager(PrimaryAdNetwork& network, std::string rewardedUnitId,
                                     std::string interstitialUnitId)
    : _network(network),
      _rewardedUnitId(std::move(rewardedUnitId)),
      _interstitialUnitId(std::move(interstitialUnitId)) {
    // The network is initialized before the first ad is created from it.
    _network.Initialize();
    CreateAndLoadRewardedAd();
    CreateAndLoadInterstitialAd();
}

// An ad has no events once it is destroyed, so these listeners may simply hold `this`.

void PrimaryAdsManager::CreateAndLoadRewardedAd() {
    PrimaryAd::Events events;
    events.loaded = [] { Log("HandleRewardedAdLoaded event received"); };
    events.failedToLoad = [](const std::string& message) {
        Log("HandleRewardedAdFailedToLoad event received with message: " + message);
    };
    events.earnedReward = [this](const std::string& type, double amount) {
        Log(fmt::format("HandleRewardedAdRewarded event received for: {} {}", amount, type));
        // Only noted here; the report waits for the closed event, when the ad no longer covers the
        // game.
        _needRewardedAdAction = true;
    };
    events.closed = [this] {
        Log("HandleRewardedAdClosed");
        // Reads and clears the flag in one step, so one reward is reported once and cannot carry
        // over to the next ad. Closing early reports nothing.
        if (std::exchange(_needRewardedAdAction, false)) OnAdDone(AdKind::Rewarded);
        CreateAndLoadRewardedAd();
    };
    // Storing the new ad releases the one held before, so a reference from AdOf must not be kept
    // past a close.
    _primaryRewardedAd = _network.CreateAd(AdKind::Rewarded, _rewardedUnitId, std::move(events));
    _primaryRewardedAd->Load();
}

void PrimaryAdsManager::CreateAndLoadInterstitialAd() {
    PrimaryAd::Events events;
    events.loaded = [] { Log("HandleAdLoaded event received"); };
    events.failedToLoad = [](const std::string& message) {
        Log("HandleFailedToReceiveAd event received with message: " + message);
    };
    events.opening = [] { Log("HandleAdOpened event received"); };
    events.closed = [this] {
        Log("HandleAdClosed event received");
        // No flag is needed here: each close of an interstitial counts as done.
        OnAdDone(AdKind::Interstitial);
        CreateAndLoadInterstitialAd();
    };
    _primaryInterstitialAd = _network.CreateAd(AdKind::Interstitial, _interstitialUnitId, std::move(events));
    _primaryInterstitialAd->Load();
}

void PrimaryAdsManager::Log(const std::string& message) {
    Utility::LogMessage(&Ads(), message);
}

}  // namespace lake
