#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/AdSource.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

/// The one way to the ad networks: it picks one that has an ad, and calls back when that was watched.
class AdsManager final : public Component {
public:
    /// Starts the networks of this edition, when ads are switched on.
    void Init();

    [[nodiscard]] bool RewardAdsAvailable() const { return ReadySource(AdKind::Rewarded) != nullptr; }
    [[nodiscard]] bool InterstitialAdsAvailable() const { return ReadySource(AdKind::Interstitial) != nullptr; }
    /// Calls back shortly after the ad has closed: always for an interstitial, and for a rewarded ad only when it
    /// was watched to its end. With ads switched off it calls back at once.
    void StartShowAd(bool isInterstitial, Callback<> showAdsCompleted, std::string placement);
    /// An ad has closed, and its call back is still to come.
    [[nodiscard]] bool IsRewardPending() const { return static_cast<bool>(_pendingReward); }

private:
    void Bind(Bindings& bindings) override;

    [[nodiscard]] AdSource* ReadySource(AdKind kind) const;
    void AddUserRewardAfterAdWasShown(AdKind kind);
    void ShowHouseCard(AdKind kind, std::function<void(bool watched)> finished);

    std::string _houseCardTemplate;
    /// The preferred one first.
    std::vector<std::unique_ptr<AdSource>> _sources;
    Callback<> _showAdsCompleted;
    std::string _shownAdsPlacement;
    Tween _pendingReward;
};

}  // namespace lake
