/*
 * Adapts one ad network to the `AdSource` interface. An interstitial is done as soon as it closes,
 * while a rewarded ad takes two events: completion sets `_needRewardedAdAction`, and closing turns
 * it into `OnAdDone`.
 */
#include "core/services/AlternateAdsManager.h"

#include <utility>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/services/AdsManager.h"

namespace lake {

AlternateAdsManager::AlternateAdsManager(AlternateAdNetwork& network) : _network(network) {
    _network.Initialize();
    _network.Cache(AdKind::Interstitial, AlternateAdNetwork::kHomeScreen);
    _network.Cache(AdKind::Rewarded, AlternateAdNetwork::kHomeScreen);
    // `WhileAlive` guards each handler, because they are bound to a plain `this` that the network
    // may outlive.
    _network.Subscribe(
        {.interstitialClosed = WhileAlive(std::bind_front(&AlternateAdsManager::OnInterstitialClosed, this)),
         .rewardedCompleted = WhileAlive(std::bind_front(&AlternateAdsManager::OnRewardedCompleted, this)),
         .rewardedClosed = WhileAlive(std::bind_front(&AlternateAdsManager::OnRewardedClosed, this))});
}

bool AlternateAdsManager::IsReady(AdKind kind) const {
    return _network.IsInitialized() && _network.Has(kind, AlternateAdNetwork::kHomeScreen);
}

void AlternateAdsManager::Show(AdKind kind) {
    _network.Show(kind, AlternateAdNetwork::kHomeScreen);
}

void AlternateAdsManager::OnInterstitialClosed(const std::string& location) {
    Utility::LogMessage(&Ads(), "didDisplayInterstitial: " + location);
    OnAdDone(AdKind::Interstitial);
}

void AlternateAdsManager::OnRewardedCompleted(const std::string& location, int reward) {
    Utility::LogMessage(&Ads(), fmt::format("didCompleteRewardedVideo: reward {} at location {}", reward, location));
    // The ad may still be on screen here, so the reward waits for the close event.
    _needRewardedAdAction = true;
}

void AlternateAdsManager::OnRewardedClosed(const std::string& location) {
    Utility::LogMessage(&Ads(), "didCloseRewardedVideo: " + location);
    // Reading the flag also clears it, so one completion pays once. Completed then closed reports
    // one reward; closed early reports none.
    if (std::exchange(_needRewardedAdAction, false)) OnAdDone(AdKind::Rewarded);
}

}  // namespace lake
