/*
 * Plays the opening of a prize in three steps: the prize flies to a centre node, its reward icons
 * spill out to anchors, and the player sends them on to the menu. Chest and safe share the flight,
 * the icon list and the count of icons in the air, but a press anywhere takes the chest's rewards,
 * while the safe's need the take button. Each step starts from the completion of the one before.
 * `_canTake` stays false until the last icon has landed, so earlier presses do nothing.
 */
#include "levelflow/end/RewardDialog.h"

#include "core/Game.h"
#include "core/util/Utility.h"
#include "live/common/LiveEvents.h"
#include "live/tipsrush/TipsRush.h"
#include "live/tipsrush/TipsRushRewardIcon.h"
#include "live/tournament/TournamentRewardIcon.h"
#include "meta/hub/MenuBoard.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/layout/Canvas.h"

namespace lake {

namespace {

constexpr float kBend = 90;
constexpr float kPrizeScale = 1.5f;
constexpr float kPrizeFlightTime = 1;
constexpr float kPrizeShrinkTime = 0.2f;

constexpr float kRewardScale = 1.2f;
constexpr float kSpillStagger = 0.1f;
constexpr float kChestSpillTime = 0.4f;
constexpr float kTwitchStagger = 0.05f;
constexpr float kSafeGrowTime = 0.5f;
constexpr float kSafeSpillTime = 1;
constexpr float kHomeStagger = 0.2f;
/// The safe's first rewards leave by turns to either side; any later one bends like the second.
constexpr std::size_t kAlternatingBends = 5;

// The chest and what it gives out are drawn over every dialog, its particles between them and the chest, and each
// icon over the one before. A landed safe reward lies just over its dialog.
constexpr int kChestOverDialogs = 100;
constexpr int kChestParticlesOverDialogs = 50;
constexpr int kLandedSafeRewardOverDialog = 5;

constexpr float kPopTime = 0.3f;
constexpr float kPromptPulse = 0.06f;
constexpr float kPromptPulseTime = 1;

Tween PopUp(Node& node) {
    node.SetActive(true);
    return Utility::PopIn(node, kPopTime);
}

// The node must already hang under its target, because the curve ends at the parent's position.
// That position is read once, at the call, so a parent that moves later isn't followed.
Tween FlyToParent(Node& node, Vec2 from, float curveAngle, float time) {
    node.SetPosition(from);
    return TweenAlongPath(node, Utility::BuildFlyCurve(from, node.Parent()->Position(), curveAngle), time);
}

// An index past the end falls back to the last anchor, so with four anchors a fifth icon lands on
// the fourth one's place. The list must hold at least one anchor, as `back()` of an empty vector
// is undefined.
Node& AnchorAt(const std::vector<Ref<Node>>& anchors, std::size_t index) {
    return Utility::myassert(index < anchors.size()) ? *anchors[index] : *anchors.back();
}

}  // namespace

void RewardDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("dummyRewardsForTipsRush", _dummyRewardsForTipsRush);
    bindings.Link("dummyRewardsForTournamentReward_5", _dummyRewardsForTournamentReward_5);
    bindings.Link("dummyRewardsForTournamentReward_4", _dummyRewardsForTournamentReward_4);
    bindings.Link("dummyCenterTipsRush", _dummyCenterTipsRush);
    bindings.Link("dummyCenterTournament", _dummyCenterTournament);
    bindings.Link("takeButton", _takeButton);
    bindings.Link("tapToContinue", _tapToContinue);
    bindings.Link("shade", _shade);
    bindings.Link("confetti", _confetti);
}

void RewardDialog::OnCreate() {
    Dialog::OnCreate();
    _takeButton->OnClick(*this, [this] { OnTakeReward(); });
}

void RewardDialog::OnFrame() {
    if (_isTournament && _canTake && Input::PointerWentDown()) TakeRewardForTournament();
}

// Returns the flight and not the growth, so a caller's easing and completion hang on the arrival.
// Both take one second, and the prize ends at a scale of 1.5.
Tween RewardDialog::BringPrizeTo(Node& prize, Node& center, float curveAngle) {
    _prize = prize;
    prize.SetParent(center);
    TweenScale(prize, kPrizeScale, kPrizeFlightTime);
    return FlyToParent(prize, prize.Position(), curveAngle, kPrizeFlightTime);
}

void RewardDialog::AddReward(Node& icon, bool isCoins) {
    icon.SetScale(0);
    _rewardIcons.push_back({icon, isCoins});
    ++_countFlyReward;
}

// With no icons there is no last flight to carry the callback, so it runs at once. Otherwise the
// icons leave 0.2 seconds apart: three of them start at 0, 0.2 and 0.4, and only the third brings
// `onAllHome`.
void RewardDialog::SendRewardsHome(const Callback<>& onAllHome) {
    if (_rewardIcons.empty() && onAllHome) onAllHome();
    float delay = 0;
    for (const Reward& reward : _rewardIcons) {
        // The flights are equally long, so the last to leave is the last to arrive.
        const bool isLast = &reward == &_rewardIcons.back();
        Menu()->StartFlyReward(*reward.icon, reward.isCoins ? RewardTarget::CoinCounter : RewardTarget::PlayButton,
                               delay, isLast ? onAllHome : Callback<>{});
        delay += kHomeStagger;
    }
}

// --- A tournament's chest ---

void RewardDialog::InitForTournament(Node& chest, Dialog& tournamentDialog,
                                     const std::vector<TournamentRewardedData>& tournamentRewardedDatas,
                                     Callback<> onTaken) {
    _isTournament = true;
    _tournamentDialog = tournamentDialog;
    _onTournamentPrizeTaken = std::move(onTaken);
    _shade->SetActive(true);
    if (Button* peek = chest.Get<Button>()) peek->SetEnabled(false);
    const int overDialogs = Dialogs().GetMaxDialogOrder();
    _sortingOrderChest = overDialogs + kChestOverDialogs;
    chest.GetOrAdd<Canvas>().SortAt(SortingLayer::DialogLayer, _sortingOrderChest);
    Utility::ChangeLayerAndSortingOrderFoParticle(chest, SortingLayer::DialogLayer,
                                                  overDialogs + kChestParticlesOverDialogs);

    // The rewards are captured by value, since the caller's vector may be gone by the time the
    // flight and the opening clip have ended.
    BringPrizeTo(chest, *_dummyCenterTournament, -kBend)
        .WithEase(Ease::OutQuart)
        .OnComplete(*this, [this, tournamentRewardedDatas] {
            auto* animator = _prize->GetInChildren<Animator>();
            if (animator) animator->SetTrigger("open");
            DelayedCall(*this, Utility::GetAnimLength(animator, "open"),
                        [this, tournamentRewardedDatas] { SpillChest(tournamentRewardedDatas); });
        });
}

void RewardDialog::SpillChest(const std::vector<TournamentRewardedData>& rewards) {
    _confetti->SetActive(true);
    const bool fitsFour = rewards.size() <= _dummyRewardsForTournamentReward_4.size();
    const auto& anchors = fitsFour ? _dummyRewardsForTournamentReward_4 : _dummyRewardsForTournamentReward_5;

    for (std::size_t i = 0; i < rewards.size(); ++i) {
        Node& anchor = AnchorAt(anchors, i);
        const Ref<TournamentRewardIcon> icon = TournamentRewardIcon::Create(rewards[i], anchor);
        // A reward without an icon isn't counted either, so the countdown in the landing callback
        // still reaches zero.
        if (!icon) continue;
        AddReward(icon->GetNode(), rewards[i]._typeRewardedTournament == TypeRewardedTournament::Coin);
        icon->GetNode().GetOrAdd<Canvas>().SortAt(SortingLayer::DialogLayer,
                                                  _sortingOrderChest + static_cast<int>(i) + 1);

        const auto place = static_cast<float>(i);
        TweenScale(icon->GetNode(), kRewardScale, kChestSpillTime)
            .WithEase(Ease::OutQuart)
            .After(place * kSpillStagger);
        // The anchor's side decides the bend: for an x above 0 it is -90, otherwise 90.
        FlyToParent(icon->GetNode(), _prize->Position(), anchor.Position().x > 0 ? -kBend : kBend, kChestSpillTime)
            .WithEase(Ease::OutQuart)
            .After(place * kSpillStagger)
            .OnComplete(*this, [this, icon, place] {
                icon->StartTwitch(place * kTwitchStagger);
                if (--_countFlyReward == 0) ShowPrompt();
            });
    }
    // Without icons nothing lands, so the prompt has to be started here.
    if (_rewardIcons.empty()) ShowPrompt();
}

void RewardDialog::ShowPrompt() {
    // Presses count only after the prompt has popped up in full, 0.3 seconds after the last
    // landing.
    PopUp(*_tapToContinue).OnComplete(*this, [this] {
        _canTake = true;
        PulsePrompt();
    });
}

// Starts itself again from its own completion, so the pulse repeats without a counter; the
// callback is bound to the dialog.
void RewardDialog::PulsePrompt() {
    Utility::StartScaleAnimation(*_tapToContinue, kPromptPulse, kPromptPulseTime, {},
                                 {*this, [this] { PulsePrompt(); }});
}

// Clearing `_canTake` first keeps a second press from taking the prize again while the dialogs are
// closing. The callback is called unchecked, so `InitForTournament` has to be given a real one.
void RewardDialog::TakeRewardForTournament() {
    _canTake = false;
    BlockRaycasts(true);
    for (const Reward& reward : _rewardIcons) reward.icon->Get<TournamentRewardIcon>()->StopTwitch();
    TweenScale(*_prize, 0, kPrizeShrinkTime).WithEase(Ease::InBack);
    SendRewardsHome({});
    _onTournamentPrizeTaken();
    Hide({.delay = kCloseDelay});
    if (_tournamentDialog) _tournamentDialog->Hide({.delay = kCloseDelay});
}

// --- The tips rush's safe ---

void RewardDialog::InitForTipsRush(TipsRushRewardIcon& safe) {
    BringPrizeTo(safe.GetNode(), *_dummyCenterTipsRush, kBend)
        .WithEase(Ease::OutCubic)
        .OnComplete(*this, [this, arrived = Ref(safe)] {
            // Take stands ready while the safe opens; it answers once every reward has landed.
            PopUp(_takeButton->GetNode());
            DelayedCall(*this, arrived->PlayTake(), [this] { SpillSafe(); });
        });
}

void RewardDialog::SpillSafe() {
    _confetti->SetActive(true);
    const std::vector<TipsRushChainInfo> content = TipsRush::GetSafeContent();

    for (std::size_t i = 0; i < content.size(); ++i) {
        const Ref<TipsRushRewardIcon> icon =
            TipsRushRewardIcon::Create(content[i], AnchorAt(_dummyRewardsForTipsRush, i));
        if (!icon) continue;
        AddReward(icon->GetNode(), content[i].Type == ChainType::COINS);

        const float delay = static_cast<float>(i) * kSpillStagger;
        TweenScale(icon->GetNode(), kRewardScale, kSafeGrowTime).After(delay);
        // Icons 0, 2 and 4 bend by -90, 1 and 3 by 90, and from index 5 on they all bend by 90.
        const float bend = i < kAlternatingBends && i % 2 == 0 ? -kBend : kBend;
        FlyToParent(icon->GetNode(), _prize->Position(), bend, kSafeSpillTime)
            .WithEase(Ease::OutCubic)
            .After(delay)
            .OnComplete(*this, [this, icon] {
                Node& landed = icon->GetNode();
                // A landed icon moves from its anchor to the menu's layer, so it no longer hangs
                // on this dialog's nodes when the dialog hides and the icon flies on.
                landed.SetParent(Menu()->InterfaceLayer());
                landed.GetOrAdd<Canvas>().SortAt(SortingLayer::DialogLayer,
                                                 GetCanvas().Order + kLandedSafeRewardOverDialog);
                // Each landing sets the flag anew: with three icons the count goes 2, 1, 0 and the
                // flag false, false, true.
                _canTake = --_countFlyReward == 0;
            });
    }
    if (_rewardIcons.empty()) _canTake = true;
}

void RewardDialog::OnTakeReward() {
    if (!_canTake) return;
    _canTake = false;
    BlockRaycasts(true);
    // The rewards leave once the safe has gone.
    TweenScale(*_prize, 0, kPrizeShrinkTime).WithEase(Ease::InBack).OnComplete(*this, [this] {
        CurrentTipsRush().CountAddingCoins = 0;
        // The release is bound to the menu and not to this dialog, which starts to hide while the
        // icons are still in flight.
        SendRewardsHome({*Menu(), ReleaseMenu});
        Hide(kHideKeepingBoardBlocked);
    });
}

}  // namespace lake
