#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile/BattlePassInfo.h"
#include "core/profile/Flags.h"
#include "core/profile/GeneratorCoinsInfo.h"
#include "core/profile/OfferInfo.h"
#include "core/profile/TipsRushInfo.h"

namespace lake {

/// The profile as it is stored: the fields are the keys of its JSON text, in their order.
struct UserSaveData {
    static constexpr std::string_view kStoreKey = "profile_txt";
    /// Where a text that couldn't be read is kept.
    static constexpr std::string_view kBrokenStoreKey = "profile_txt_broken";

    int startLevelCoeff = 0;
    int currentLevelXml = 0;
    int coins = 0;
    int costPurchasedBoosters = 0;
    int stars = 0;
    int freeLevelStart = 0;
    int currentLevelId = 0;
    int currentLocationId = 0;
    int currentCountGameResult = 0;
    int difficultyGame = 0;
    int countRequestsInterstitial = 0;
    int lastLevelShowRateDialog = 0;
    int lastLevelShowMoreGamesDialog = 0;
    int countLaunchGame = 0;
    std::vector<Flags> flags;
    std::vector<int> RandomLevels;
    double timeToRegenerateHeart = 0;
    /// Milliseconds since the first day of year 1.
    std::int64_t timeStamp = 0;
    double playTime = 0;
    double timeShortageOfCoins = 0;
    bool newLevelsAreOver = false;
    bool music = false;
    bool sound = false;
    bool vibration = false;
    int undo = 0;
    int joker = 0;
    int startMagnet = 0;
    int unusedCountStartMagnet = 0;
    int startShield = 0;
    int unusedCountStartShield = 0;
    int startRocket = 0;
    int unusedCountRocket = 0;
    double unlimMagnetTime = 0;
    double unlimStartShieldTime = 0;
    double unlimStartRocketTime = 0;
    double unlimFreStart = 0;
    GeneratorCoinsInfo generatorCoinsInfo;
    TipsRushInfo tipsRushInfo;
    BattlePassInfo battlePassInfo;
    SpecialOfferInfos specialOfferInfos;
    std::string lastBuildObject;
    std::vector<std::string> newObjectsForBuild;

    [[nodiscard]] std::string ToJson() const;
    /// A missing key keeps its default. None, with the reason in `error`, when the text is no such record.
    static std::optional<UserSaveData> FromJson(std::string_view text, std::string& error);
};

}  // namespace lake
