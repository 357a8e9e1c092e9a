/*
 * Chooses an ad network for each request and pays out when the ad is done. `Init` builds the
 * sources, `StartShowAd` stores the callback and placement and shows the ad, and the source's
 * `OnAdDone` leads to `AddUserRewardAfterAdWasShown`, which calls back after a short delay. There
 * is one slot for a waiting request, so a second one started before the first ad is done replaces
 * its callback.
 */
#include "core/services/AdsManager.h"

#include <utility>

#include "core/Game.h"
#include "core/services/AlternateAdsManager.h"
#include "core/services/AnalyticsRealization.h"
#include "core/services/FallbackAdsManager.h"
#include "core/services/HouseAdCard.h"
#include "core/services/PrimaryAdsManager.h"
#include "platform/Engine.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/services/Services.h"

namespace lake {
namespace {

/// Lets the player see the game again before the reward arrives.
constexpr float kRewardDelay = 0.3f;

}  // namespace

void AdsManager::Bind(Bindings& bindings) {
    bindings.TemplatePath("houseCardTemplate", _houseCardTemplate);
}

void AdsManager::Init() {
    if (!Settings().EnableAds) return;
    AdNetworks& networks = *Engine::GetServices().ads;
    // The presenter is in place before any source is created, as creating one may already start
    // its network.
    networks.SetPresenter(Callback<AdKind, std::function<void(bool)>>(
        *this, [this](AdKind kind, std::function<void(bool)> finished) { ShowHouseCard(kind, std::move(finished)); }));

    const BuildSettings& build = Main().GetBuildSettings();
    if (build.AmazonBuild) {
        _sources.push_back(std::make_unique<AlternateAdsManager>(networks.Alternate()));
    } else {
        // The order of insertion is the order of preference: `ReadySource` takes the first source
        // that is ready, so the fallback is used only while the primary has no ad.
        _sources.push_back(std::make_unique<PrimaryAdsManager>(networks.Primary(), build.PrimaryRewardedAdUnitId,
                                                               build.PrimaryInterstitialAdUnitId));
        _sources.push_back(std::make_unique<FallbackAdsManager>(networks.Fallback(), build.FallbackAdsGameId,
                                                                build.FallbackAdsTestMode));
    }
    for (const auto& source : _sources) {
        source->OnAdDone = {*this, [this](AdKind kind) { AddUserRewardAfterAdWasShown(kind); }};
    }
}

AdSource* AdsManager::ReadySource(AdKind kind) const {
    if (!Settings().EnableAds) return nullptr;
    const auto ready = std::ranges::find_if(_sources, [kind](const auto& source) { return source->IsReady(kind); });
    return ready == _sources.end() ? nullptr : ready->get();
}

void AdsManager::StartShowAd(bool isInterstitial, Callback<> showAdsCompleted, std::string placement) {
    if (!Settings().EnableAds) {
        showAdsCompleted();
        return;
    }
    _showAdsCompleted = std::move(showAdsCompleted);
    _shownAdsPlacement = std::move(placement);
    const AdKind kind = isInterstitial ? AdKind::Interstitial : AdKind::Rewarded;
    AdSource* source = ReadySource(kind);
    // A source must be ready by now, which callers can learn from `RewardAdsAvailable` or
    // `InterstitialAdsAvailable`; otherwise nothing is shown.
    if (Utility::myassert(source != nullptr)) source->Show(kind);
}

void AdsManager::AddUserRewardAfterAdWasShown(AdKind kind) {
    // The request is settled now, so that a new one made during the delay isn't paid for this ad.
    _pendingReward = DelayedCall(
        *this, kRewardDelay, [kind, completed = std::exchange(_showAdsCompleted, {}), placement = _shownAdsPlacement] {
            // Both kinds of ad run the callback and reset the interstitial request count; only a
            // rewarded one is reported to analytics. The placement was copied when the ad
            // finished, so a request made during the delay can't change what is reported.
            completed();
            Profile().ClearCountRequestsInterstitial();
            if (kind != AdKind::Rewarded) return;
            AnalyticsRealization::CustomEventWithParams("ads_shown", "placement", placement);
        });
}

void AdsManager::ShowHouseCard(AdKind kind, std::function<void(bool watched)> finished) {
    if (auto* card = Instantiate<HouseAdCard>(_houseCardTemplate, GetNode())) card->Init(kind, std::move(finished));
}

}  // namespace lake
