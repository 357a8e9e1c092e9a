/*
 * Reads the edition's settings from its JSON data file into a plain struct.
 */
#include "core/settings/BuildSettings.h"

#include "core/settings/DataFile.h"

namespace lake {

BuildSettings BuildSettings::Load() {
    const Json json = LoadDataFile("data/build_settings.json");
    const Json& ads = json["ads"];
    // Designated initializers must follow the order in which the struct declares its members. The
    // fallbacks given for the booleans repeat the member defaults, so a missing key means portrait
    // mode, not the alternate-store edition.
    return {
        .AmazonBuild = json["amazonBuild"].AsBool(false),
        .PortraitMode = json["portraitMode"].AsBool(true),
        .ServerUrl = json["serverUrl"].AsString(),
        .AnalyticsAppId = json["analytics"]["applicationId"].AsString(),
        .AnalyticsSecretKey = json["analytics"]["secretKey"].AsString(),
        .PrimaryRewardedAdUnitId = ads["primaryRewardedUnitId"].AsString(),
        .PrimaryInterstitialAdUnitId = ads["primaryInterstitialUnitId"].AsString(),
        .FallbackAdsGameId = ads["fallbackGameId"].AsString(),
        .FallbackAdsTestMode = ads["fallbackTestMode"].AsBool(false),
    };
}

}  // namespace lake
