/*
 * Serves ads through the fallback network and tracks, per placement, whether an ad is loaded and
 * how long to wait before a retry. Construction starts the network, and its success callback
 * requests both placements. From then on the callbacks keep the cycle going: a finished or failed
 * showing reloads at once, a failed load reloads after a delay. IsReady only reads the flag that
 * this cycle maintains.
 */
#include "core/services/FallbackAdsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/tween/Tween.h"

namespace lake {
namespace {

constexpr const char* kRewardedAdId = "Rewarded_Android";
constexpr const char* kInterstitialAdId = "Interstitial_Android";

const char* PlacementIdOf(AdKind kind) {
    return kind == AdKind::Rewarded ? kRewardedAdId : kInterstitialAdId;
}

}  // namespace

FallbackAdsManager::FallbackAdsManager(FallbackAdNetwork& network, const std::string& gameId, bool testMode)
    : _network(network) {
    InitializeAds(gameId, testMode);
}

void FallbackAdsManager::InitializeAds(const std::string& gameId, bool testMode) {
    // The callbacks that use this manager go through WhileAlive, because the network answers
    // later. OnInitializationFailed is static, touches no member and needs no such tie.
    _network.Initialize(
        gameId, testMode,
        {.initialized = WhileAlive([this] { OnInitializationComplete(); }),
         .initializationFailed = OnInitializationFailed,
         .loaded = WhileAlive(std::bind_front(&FallbackAdsManager::OnFallbackAdLoaded, this)),
         .failedToLoad = WhileAlive(std::bind_front(&FallbackAdsManager::OnFallbackAdFailedToLoad, this)),
         .showFailed = WhileAlive(std::bind_front(&FallbackAdsManager::OnFallbackAdShowFailure, this)),
         .showCompleted = WhileAlive(std::bind_front(&FallbackAdsManager::OnFallbackAdShowComplete, this))});
}

bool FallbackAdsManager::IsReady(AdKind kind) const {
    // A lookup with find leaves the map unchanged, as a const method must, and a placement that
    // was never requested simply counts as not ready.
    const auto placement = _placements.find(PlacementIdOf(kind));
    return placement != _placements.end() && placement->second.ready;
}

void FallbackAdsManager::Show(AdKind kind) {
    kind == AdKind::Rewarded ? ShowRewardedAd() : ShowInterstitialAd();
}

void FallbackAdsManager::ShowRewardedAd() {
    // The flag drops before the network is called, so the ad being shown is no longer offered and
    // a callback arriving during Show is not overwritten.
    _placements[kRewardedAdId].ready = false;
    _network.Show(kRewardedAdId);
}

void FallbackAdsManager::ShowInterstitialAd() {
    LogInfo("ShowInterstitialAd Unit");
    _placements[kInterstitialAdId].ready = false;
    _network.Show(kInterstitialAdId);
}

void FallbackAdsManager::Load(const std::string& placementId) {
    _placements[placementId].ready = false;
    _network.Load(placementId);
}

// Only logs. The first loads are requested on success, so after a failure none is started from
// here.
void FallbackAdsManager::OnInitializationFailed(const AdError& error) {
    LogWarning(fmt::format("Fallback ads initialization failed: {} - {}", error.kind, error.message));
}

void FallbackAdsManager::OnInitializationComplete() {
    LogInfo("Fallback ads initialization complete");
    Load(kRewardedAdId);
    Load(kInterstitialAdId);
}

void FallbackAdsManager::OnFallbackAdLoaded(const std::string& placementId) {
    LogInfo("Ad Unit loaded: " + placementId);
    // Assigning a whole new Placement also puts retryDelay back to 2, so only failures in a row
    // lengthen the wait.
    _placements[placementId] = {.ready = true};
}

void FallbackAdsManager::OnFallbackAdFailedToLoad(const std::string& placementId, const AdError& error) {
    LogInfo(fmt::format("Error loading Ad Unit {}: {} - {}", placementId, error.kind, error.message));
    float& retryDelay = _placements[placementId].retryDelay;
    // The current delay is used before it is doubled, which gives waits of 2, 4, 8, 16, 32, 64 and
    // then 64 again. The id is captured by value because the parameter is a reference that may be
    // gone when the call fires.
    DelayedCall(*this, retryDelay, [this, placementId] { Load(placementId); });
    retryDelay = std::min(retryDelay * 2, kLongestRetryDelay);
}

void FallbackAdsManager::OnFallbackAdShowFailure(const std::string& placementId, const AdError& error) {
    LogInfo(fmt::format("Error showing Ad Unit {}: {} - {}", placementId, error.kind, error.message));
    // A failed showing reports no OnAdDone, so it earns nothing; the placement is just loaded
    // again.
    Load(placementId);
}

void FallbackAdsManager::OnFallbackAdShowComplete(const std::string& placementId, AdCompletion completion) {
    // An interstitial counts as done however it ended, but a rewarded ad only when it was
    // completed. A skipped rewarded ad is reloaded without a report.
    if (placementId == kInterstitialAdId) OnAdDone(AdKind::Interstitial);
    if (placementId == kRewardedAdId && completion == AdCompletion::Completed) OnAdDone(AdKind::Rewarded);
    Load(placementId);
}

}  // namespace lake
