#pragma once

#include <string>
#include <string_view>

#include "core/profile/GeneratorCoinsInfo.h"
#include "platform/base/Callback.h"

namespace lake {

class GeneratorCoinsIcon;

/// The generator's tutorial has shown the player the finished hotel; no generator comes before that.
inline constexpr std::string_view kHotelBuiltFlag = "after_build_hotel";

/// The rules of the coin generator, which fills for an hour and then waits to be emptied. Its state and its clock
/// are the profile's.
class GeneratorCoins final : public Object {
public:
    /// Empty until the menu has made the icon.
    Ref<GeneratorCoinsIcon> Icon;

    [[nodiscard]] static bool IsAvailable();
    static GeneratorCoinsInfo GenerateInfo() { return GeneratorCoinsInfo::GenerateInfo(); }
    /// The icon's template.
    static std::string GetIconObj() { return "Prefabs/Interface/IconsForMainMenu/CoinsGeneratorIcon"; }
    /// What an ad adds to a full generator of that amount.
    static constexpr int GetCountCoinsReward(int amount) { return amount / 10; }

    [[nodiscard]] GeneratorCoinsInfo& Info() const;
    /// Every frame: marks a cycle that has ended, and tells the open dialog.
    void Update();

    // --- Coins ---

    [[nodiscard]] int GetCountCoins() const;
    /// Pays a ready cycle and starts the next; gives the coins paid.
    int GiveAwayGeneratedCoins();
    void AddCoinsForShowAds(int count);
    [[nodiscard]] int GetExtraCoinsForShowAds() const { return Info()._extraCoinsForShowAds; }
    /// Uses up this cycle's bonus ad.
    void ShowAds();
    [[nodiscard]] bool WasShownAds() const { return Info()._wasShownAds; }

    // --- Time ---

    [[nodiscard]] double GetActiveTime() const { return Info()._remainingActiveTime; }
    [[nodiscard]] bool IsCoinsGenerated() const { return GetActiveTime() <= 0; }
    /// The time left, or the word for a full generator.
    [[nodiscard]] std::string TimeText() const;
    void ChangeRemainingActiveTime(double delta);
    void SmoothlyReduceActiveTime(float delta, Callback<> onCompleted);
};

}  // namespace lake
