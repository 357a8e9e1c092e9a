#pragma once

#include <string>
#include <vector>

#include "core/dialogs/Dialog.h"

namespace lake {

class AdsBottom;
class Button;
class RewardItem;

/// Rewards a finished location with coins, free starts and jokers, and hands over to the replay of its building.
class LocationCompleteDialog final : public Dialog {
private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;

    void InitRewards();
    /// By the tile's index: the coins, the free starts, the jokers.
    [[nodiscard]] static std::string GetRewardName(int index);
    [[nodiscard]] static int GetRewardCount(int index);
    RewardItem* MakeTile(Node& parent, std::string name, int count) const;
    void InitAdsBottomIfNeed();
    /// The coins' tile is the first.
    [[nodiscard]] int GetRewardCountCoins() const;
    void GiveRewardForViewingAds(int bonus);
    void OnCloseClick();
    /// Books every tile's reward in the profile.
    void ClaimReward() const;
    void StartFlyItemReward();

    Ref<Button> _buttonOk;
    std::string _rewardTemplate;
    Ref<Node> _rewardRoot;
    Ref<Node> _adsBottomRoot;
    Ref<AdsBottom> _adsBottom;
    /// The coins come first.
    std::vector<Ref<RewardItem>> _rewardItems;
};

}  // namespace lake
