#pragma once

#include <string>

#include "core/services/AdSource.h"

namespace lake {

/// The only network of the alternate-store edition.
class AlternateAdsManager final : public AdSource {
public:
    explicit AlternateAdsManager(AlternateAdNetwork& network);

    [[nodiscard]] bool IsReady(AdKind kind) const override;
    void Show(AdKind kind) override;

private:
    void OnInterstitialClosed(const std::string& location);
    void OnRewardedCompleted(const std::string& location, int reward);
    void OnRewardedClosed(const std::string& location);

    AlternateAdNetwork& _network;
    /// The open rewarded ad has been watched to its end.
    bool _needRewardedAdAction = false;
};

}  // namespace lake
