#pragma once

#include <string>

namespace lake {

/// What differs from one published edition to the next: content/data/build_settings.json.
struct BuildSettings {
    static BuildSettings Load();

    /// The alternate-store edition: its own ad network, and no analytics.
    bool AmazonBuild = false;
    bool PortraitMode = true;

    /// The tournament server, unless the game was started with another.
    std::string ServerUrl;

    std::string AnalyticsAppId;
    /// Never logged.
    std::string AnalyticsSecretKey;

    std::string PrimaryRewardedAdUnitId;
    std::string PrimaryInterstitialAdUnitId;
    std::string FallbackAdsGameId;
    bool FallbackAdsTestMode = false;
};

}  // namespace lake
