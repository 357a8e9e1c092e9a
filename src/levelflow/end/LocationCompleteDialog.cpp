/*
 * Shows the three rewards for a finished location, books them when the dialog is closed and sends
 * their icons flying to the menu. The tiles hold the amounts: an ad's bonus raises the coin tile,
 * and the claim reads the counts back from the tiles. When the last icon has landed, the menu
 * clears its interface and the location's building is replayed. That last part is owned by the
 * menu, as the dialog is closed by then.
 */
#include "levelflow/end/LocationCompleteDialog.h"

#include <memory>

#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "levelflow/AdsBottom.h"
#include "levelflow/LevelFlow.h"
#include "levelflow/LevelFlowRules.h"
#include "levelflow/end/RewardItem.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"

namespace lake {

namespace {

constexpr const char* kCoin = "coin";
constexpr const char* kFreeStart = "free_start";
constexpr int kCountRewards = 3;
constexpr float kBonusStepTime = 0.3f;
constexpr float kFlightStagger = 0.2f;
constexpr float kBlackoutTime = 0.5f;

void AddReward(const std::string& name, int count) {
    User& user = Profile();
    if (name == kCoin) {
        user.IncCoinsCount(count, false);
    } else if (name == kFreeStart) {
        // A count near the integer limit stops there and doesn't wrap round.
        user.FreeLevelStart = Utility::SaturatingAdd(user.FreeLevelStart, count);
    } else if (const auto* type = std::ranges::find(kItemViewTypeNames, name); type != kItemViewTypeNames.end()) {
        // The position in the name table is the value of the item type, so the two must keep the
        // same order. A name that matches nothing books nothing.
        user.SetItemCountByType(static_cast<ItemViewType>(type - kItemViewTypeNames.begin()), count);
    }
}

// The hand-over runs when the dialog is long gone, so the menu owns its steps.

void ReplayLocation() {
    Main().BuildObjectsManager->StartLocationCompleteBuildAction(false);
}

// Runs while the screen is black, so the interface and the background go without animation. The
// replay starts once the black has faded away.
void OnFadeComplete() {
    MenuBoard& menu = *Menu();
    menu.NeedShowLocationCompleteButton = true;
    menu.HideMenuInterface({}, false);
    menu.HideBackgroundScreenShot({}, false);
    Scenes().StartFadeToAlpha(0, kBlackoutTime, {menu, ReplayLocation});
}

void OnCoinFlyComplete() {
    MenuBoard& menu = *Menu();
    // The first location passes through a blackout. The others animate the menu away in view, and
    // the replay waits for the background to go.
    if (Profile().CurrentLocationId == 1) {
        Scenes().StartFadeToAlpha(1, kBlackoutTime, {menu, OnFadeComplete});
        return;
    }
    menu.HideBackgroundScreenShot({menu, ReplayLocation}, true);
    menu.NeedShowLocationCompleteButton = true;
    menu.HideMenuInterface({}, true);
}

}  // namespace

void LocationCompleteDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("buttonOk", _buttonOk);
    bindings.TemplatePath("rewardTemplate", _rewardTemplate);
    bindings.Link("rewardRoot", _rewardRoot);
    bindings.Link("adsBottomRoot", _adsBottomRoot);
}

void LocationCompleteDialog::OnFirstFrame() {
    _buttonOk->OnClick(*this, [this] { OnCloseClick(); });
    // The tiles must exist before the ad strip, whose bonus is worked out from the coin tile's
    // count.
    InitRewards();
    InitAdsBottomIfNeed();
    if (!Profile().IsHaveAvailableLocation()) Menu()->SetStateUnlockNextLocButton();
}

void LocationCompleteDialog::InitRewards() {
    _rewardItems.clear();
    for (int index = 0; index < kCountRewards; ++index) {
        _rewardItems.emplace_back(MakeTile(*_rewardRoot, GetRewardName(index), GetRewardCount(index)));
    }
}

std::string LocationCompleteDialog::GetRewardName(int index) {
    if (index == 1) return kFreeStart;
    return index == 2 ? std::string(NameOf(ItemViewType::Joker)) : kCoin;
}

/// The free starts and the jokers are drawn when they are asked for, once for each opening.
int LocationCompleteDialog::GetRewardCount(int index) {
    if (index == 1) return Random::Shared().Range(2, 4);
    if (index == 2) return Random::Shared().Range(1, 3);
    return Economy().GetLaunchCost(1, Profile().CurrentLevelId);
}

RewardItem* LocationCompleteDialog::MakeTile(Node& parent, std::string name, int count) const {
    auto* tile = Instantiate<RewardItem>(_rewardTemplate, parent);
    tile->Init(std::move(name), count);
    return tile;
}

void LocationCompleteDialog::InitAdsBottomIfNeed() {
    _adsBottom = SlideInAdsBottom(*_adsBottomRoot, _showDelay);
    // Fixed here, before a bonus can change the tile: 1250 coins offer 120, and that same amount
    // is paid later.
    const int bonus = GetRewardCountCoins();
    if (!_adsBottom || !_adsBottom->SetOffer(AdsBottom::kBonusText, bonus)) return;

    const auto giveReward = [dialog = Ref(this), bonus] {
        // The dialog may be gone or closing when the ad's reward arrives. Then the tiles have been
        // claimed already, and the bonus must go straight to the profile.
        if (dialog && !dialog->OnClose()) {
            dialog->GiveRewardForViewingAds(bonus);
        } else {
            // The rewards were claimed without it; their flight brings the counter up to date.
            Profile().IncCoinsCount(bonus, false);
        }
    };
    // The profile owns the callback, so the reward still arrives after the dialog has gone.
    _adsBottom->Init({Profile(), giveReward}, "location_complete");
}

int LocationCompleteDialog::GetRewardCountCoins() const {
    return LocationAdBonus(_rewardItems.front()->Count());
}

void LocationCompleteDialog::GiveRewardForViewingAds(int bonus) {
    // A press on OK during the two waits would claim the tiles before the bonus is in, and the
    // delayed close would claim them again.
    BlockRaycasts(true);
    _adsBottom->SlideOut();
    DelayedCall(*this, kBonusStepTime, [this, bonus] {
        RewardItem& coins = *_rewardItems.front();
        // The bonus isn't booked here; the claim on closing takes the raised count.
        coins.ChangeCount(coins.Count() + bonus, true);
        DelayedCall(*this, kBonusStepTime, [this] { OnCloseClick(); });
    });
}

void LocationCompleteDialog::OnCloseClick() {
    // The rewards are booked before their flight, so they don't depend on the animation reaching
    // its end.
    ClaimReward();
    StartFlyItemReward();
    Main().BuildObjectsManager->SetBuildingHideState();
    Profile().SetFlag(kCollectedLocationFlag, std::to_string(Profile().CurrentLocationId));
    HideForHandOver(*this);
}

void LocationCompleteDialog::ClaimReward() const {
    for (const Ref<RewardItem>& tile : _rewardItems) AddReward(tile->Name(), tile->Count());
}

void LocationCompleteDialog::StartFlyItemReward() {
    MenuBoard& menu = *Menu();
    // The flights hold copies of this callback, so the count is shared between them. It starts at
    // 3, and the landing that brings it to 0 starts the hand-over, once.
    const auto onLanded = [countFlyItem = std::make_shared<std::size_t>(_rewardItems.size())] {
        if (--*countFlyItem == 0) OnCoinFlyComplete();
    };
    float delay = 0;
    for (const Ref<RewardItem>& tile : _rewardItems) {
        // A copy flies while the tile stays in its place with its icon hidden, so the row keeps
        // its layout.
        RewardItem& copy = *MakeTile(GetNode(), tile->Name(), tile->Count());
        copy.GetNode().SetPosition(tile->GetNode().Position());
        copy.HideCount();
        tile->HideIcon();
        const RewardTarget target = tile->Name() == kCoin ? RewardTarget::CoinCounter : RewardTarget::PlayButton;
        menu.StartFlyReward(copy.GetNode(), target, delay, {menu, onLanded});
        // The icons leave at 0, 0.2 and 0.4 seconds.
        delay += kFlightStagger;
    }
}

}  // namespace lake
