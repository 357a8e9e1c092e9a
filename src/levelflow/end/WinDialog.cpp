/*
 * Counts up the coins won in a level stage by stage, then shows the total and a second layout with
 * event rewards and, if there is one, an ad offer. The sequence is a chain of delayed calls, each
 * stage starting the next, and `OnFrame` only sets it off once the dialog is fully shown. A press
 * hurries the chain through the global time scale, which must be back at 1 before the player may
 * continue. `_rewardCount` holds the running sum that the label counts towards.
 */
#include "levelflow/end/WinDialog.h"

#include "board/GameBoard.h"
#include "core/Game.h"
#include "core/audio/MusicManager.h"
#include "core/ui/SortingGroupController.h"
#include "core/ui/labels/LabelAnimator.h"
#include "levelflow/AdsBottom.h"
#include "levelflow/LevelFlow.h"
#include "levelflow/LevelFlowRules.h"
#include "live/battlepass/BattlePass.h"
#include "live/tipsrush/TipsRush.h"
#include "live/tournament/TournamentController.h"
#include "meta/hub/MenuBoard.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Canvas.h"

namespace lake {

namespace {

constexpr int kStakeText = 65;
constexpr int kDeckCardsText = 66;
constexpr int kCollectedText = 67;
constexpr int kTotalText = 89;

constexpr float kCountTime = 0.5f;
// Longer than the count of 0.5 seconds, so each sum stands still for half a second before the next
// stage.
constexpr float kStageTime = 1;
constexpr int kValuesPerCoinSound = 5;
constexpr float kHurriedTimeScale = 5;
constexpr float kTimeScaleRampTime = 1;
constexpr float kTotalRise = 70;
constexpr float kRiseForEventBlocks = 60;
constexpr float kRiseTime = 0.3f;

constexpr float kTapPromptDelay = 3;
constexpr float kTapPromptShowTime = 0.2f;
constexpr float kTapPromptHideTime = 0.3f;
constexpr float kHeaderAnimationDelay = 0.3f;
constexpr float kAdsBottomDelay = 0.5f;
/// The stage name dips by this much while its text changes.
constexpr float kStageNameDip = -0.3f;
constexpr float kStageNameDipTime = 0.1f;
/// Without event blocks the backs lose one empty row, less this margin.
constexpr float kEmptyRowMargin = 20;

// The girl is drawn over the dialog, the round back level with her lowest part, and the header, the second stage
// and the items over her highest, in that order.
constexpr int kGirlOrderOverDialog = 3;
constexpr int kHeaderOverGirl = 2;
constexpr int kSecondStageOverGirl = 4;
constexpr int kItemsOverGirl = 6;

const LevelReward& Reward() {
    return LevelBoard()->GetLevelReward();
}

void HangIn(Node& block, Node& slot) {
    block.SetParent(slot, Keep::LocalPose);
    block.SetLocalPosition({});
}

}  // namespace

// `InitGirl` lifts the items above the dialog's own canvas, so their order has to be counted in
// for whatever is stacked over this dialog.
int WinDialog::MaxSortingOrder() const {
    return std::max(Dialog::MaxSortingOrder(), _itemsCanvas->Order);
}

void WinDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("anim", _anim);
    bindings.Link("starsAnim", _starsAnim);
    bindings.Link("girl", _girl);
    bindings.Link("girlAnimator", _girlAnimator);
    bindings.Link("confetti", _confetti);
    bindings.Link("labelAnimation", _labelAnimation);
    bindings.Link("labelHeader", _labelHeader);
    bindings.Link("labelCoinsReward", _labelCoinsReward);
    bindings.Link("labelTipsRushReward", _labelTipsRushReward);
    bindings.Link("labelBattlePassReward", _labelBattlePassReward);
    bindings.Link("labelTapToContinue", _labelTapToContinue);
    bindings.Link("labelStageName", _labelStageName);
    bindings.Link("buttonContinue", _buttonContinue);
    bindings.Link("coinObj", _coinObj);
    bindings.Link("tipsRewardObj", _tipsRewardObj);
    bindings.Link("battlePassObj", _battlePassObj);
    bindings.Link("dummy_1", _dummy_1);
    bindings.Link("dummy_2", _dummy_2);
    bindings.Link("firstStage", _firstStage);
    bindings.Link("root", _root);
    bindings.Link("rewardsBack", _rewardsBack);
    bindings.Link("secondStageBack", _secondStageBack);
    bindings.Link("roundBackCanvas", _roundBackCanvas);
    bindings.Link("headerBackCanvas", _headerBackCanvas);
    bindings.Link("winSecondStageCanvas", _winSecondStageCanvas);
    bindings.Link("itemsCanvas", _itemsCanvas);
    bindings.Link("adsBottomRoot", _adsBottomRoot);
}

void WinDialog::OnFirstFrame() {
    _buttonContinue->OnClick(*this, [this] { OnContinue(); });
    CheckNeedTipsRush();
    CheckNeedBattlePass();
    InitText();
    InitBack();
    InitAdsBottom();
    InitGirl();
    Menu()->NeedCoinsFlyAction = true;
    if (Tournaments()->AddScores(TournamentType::Daily, 1, false)) Menu()->NeedStarFlyTournament = true;
    MusicPlayer().FadeDownMusicVolume({}, kMusicFadeTime);
}

void WinDialog::OnFrame() {
    if (!IsFullShow()) return;
    UpdateAccelerate();
    if (_state == WinDialogState::Start) StartFirstState();
}

void WinDialog::OnDestroy() {
    // The time scale is shared by the whole game, so a dialog destroyed while hurried would leave
    // everything running at up to 5 times the speed.
    if (_wasAccelerate) Time::SetScale(1);
}

void WinDialog::CheckNeedTipsRush() {
    _needTipsRush = Menu()->GetTipsRush() && TipsRush::IsRunning();
    _tipsRewardObj->SetActive(_needTipsRush);
    HangIn(*_tipsRewardObj, *_dummy_1);
}

void WinDialog::CheckNeedBattlePass() {
    _needBattlePass = Menu()->GetBattlePass() && BattlePass::IsRunning();
    _battlePassObj->SetActive(_needBattlePass);
    // Takes the first free slot, so there is no gap when the tips rush is off. The tips rush
    // therefore has to be checked before this.
    HangIn(*_battlePassObj, _needTipsRush ? *_dummy_2 : *_dummy_1);
}

void WinDialog::InitText() {
    // The profile is on the next level by now.
    _labelHeader->SetText(LevelTitle(Profile().CurrentLevelId - 1));
    _labelCoinsReward->SetText("0");
    if (_needTipsRush) _labelTipsRushReward->SetText(std::to_string(Menu()->GetTipsRush()->CollectedProgress));
    _labelBattlePassReward->SetText(std::to_string(KeysWonInLevel()));
    _labelStageName->SetText(GameText(kStakeText));
    _labelTapToContinue->SetAlpha(0);
    TweenAlpha(*_labelTapToContinue, 1, kTapPromptShowTime).After(kTapPromptDelay).WithEase(Ease::InCubic);
}

void WinDialog::InitBack() {
    if (CountEventBlocks() > 0) return;
    // Worked out once from the rewards back, and both backs then shrink by the same amount: a
    // rewards back 200 high gives 200 / 2 - 20 = 80 and ends at 120.
    const float emptyRow = _rewardsBack->Size().y / 2 - kEmptyRowMargin;
    for (const Ref<Node>& back : {_rewardsBack, _secondStageBack}) back->SetSizeY(back->Size().y - emptyRow);
}

void WinDialog::InitGirl() {
    const SortingLayer layer = GetCanvas().Layer;
    // The girl's group must be placed first, since the canvases take their orders from her lowest
    // and highest parts. If her top ends at 20, the header gets 22, the second stage 24 and the
    // items 26.
    _girl->SetSortingGroup(layer, GetCanvas().Order + kGirlOrderOverDialog);
    const int top = _girl->GetMaxSortingOrder();
    _roundBackCanvas->SortAt(layer, _girl->GetMinSortingOrder());
    _headerBackCanvas->SortAt(layer, top + kHeaderOverGirl);
    _winSecondStageCanvas->SortAt(layer, top + kSecondStageOverGirl);
    _itemsCanvas->SortAt(layer, top + kItemsOverGirl);
}

void WinDialog::InitAdsBottom() {
    if (!AdsBottom::IsOffered()) return;
    _adsBottom = AdsBottom::Create(*_adsBottomRoot);
    const LevelReward& reward = Reward();
    const int bonus = WinAdBonus(reward.StartLevelCoins + reward.LevelCollectedCoins + reward.FromDeckCardsCoins);
    if (!_adsBottom || !_adsBottom->SetOffer(AdsBottom::kBonusText, bonus)) return;

    // The callback holds a `Ref` and tests it, because the ad's reward may come after the dialog
    // is gone; the coins are granted in either case.
    const auto giveReward = [dialog = Ref(this), bonus] {
        if (dialog) {
            dialog->GiveRewardForViewingAds(bonus);
        } else {
            // The menu's coin flight brings the counter up to date.
            Profile().IncCoinsCount(bonus, false);
        }
    };
    _adsBottom->Init({Profile(), giveReward}, "win_dialog");
}

void WinDialog::StartFirstState() {
    _state = WinDialogState::AddStartLevelCoins;
    _confetti->Play();
    _labelAnimation->StartAnimation(kHeaderAnimationDelay);
    _anim->SetTrigger("show_first");
    _girlAnimator->SetTrigger("wait");
    DelayedCall(*this, Utility::GetAnimLength(_anim.Get(), "win_dialog_show"),
                [this] { CountUp(Reward().StartLevelCoins, &WinDialog::AddDeckCardsCoins); });
}

void WinDialog::AddDeckCardsCoins() {
    _state = WinDialogState::AddDeckCardsCoins;
    ChangeStageName(kDeckCardsText);
    CountUp(Reward().FromDeckCardsCoins, &WinDialog::AddCollectedCoins);
}

void WinDialog::AddCollectedCoins() {
    _state = WinDialogState::AddCollectedCoins;
    ChangeStageName(kCollectedText);
    CountUp(Reward().LevelCollectedCoins, &WinDialog::ShowTotal);
}

void WinDialog::ShowTotal() {
    // No coins are added here, as the label already stands at the sum: stages of 20, 5 and 10
    // coins have counted it to 20, 25 and 35.
    ChangeStageName(kTotalText, kTotalRise);
    _anim->SetTrigger("show_total");
    _girlAnimator->SetTrigger("clap");
    const float clapTime = Utility::GetAnimLength(_girlAnimator.Get(), "girl_win_clap_start") +
                           Utility::GetAnimLength(_girlAnimator.Get(), "girl_win_clap");
    DelayedCall(*this, clapTime, [this] { StartSecondState(); });
}

void WinDialog::StartSecondState() {
    _state = WinDialogState::Second;
    if (Time::Scale() > 1) PlaySound("movements");
    if (CountEventBlocks() > 0) TweenMoveLocalY(*_root, _root->LocalPosition().y + kRiseForEventBlocks, kRiseTime);
    PlaySound("win_dialog");
    TweenAlpha(*_labelTapToContinue, 0, kTapPromptHideTime).WithEase(Ease::InCubic);

    // The layouts are numbered from 1, so no event blocks gives "show_second_1" and two give
    // "show_second_3". The trigger and the clip must carry the same number, or the wait won't
    // match what is played.
    const std::string layout = std::to_string(CountEventBlocks() + 1);
    _anim->SetTrigger("show_second_" + layout);
    DelayedCall(*this, Utility::GetAnimLength(_anim.Get(), "win_dialog_to_second_" + layout),
                [this] { SettleSecondState(); });
}

void WinDialog::SettleSecondState() {
    _firstStage->SetActive(false);
    // From here a press can't start the speed-up any more. A ramp still running is cancelled, or
    // it would go on pushing the scale up against the ramp down to 1.
    _canAccelerate = false;
    _accelerateTweenDesc.Cancel();
    if (_wasAccelerate) {
        // Starts from the scale reached so far, since after a late press it may not have got to 5
        // yet. Closing waits for the end of this ramp, while an unhurried show can be closed at
        // once.
        TweenValue(*this, Time::Scale(), 1, kTimeScaleRampTime, Time::SetScale).OnComplete(*this, [this] {
            _canClose = true;
        });
    } else {
        _canClose = true;
    }
    if (_adsBottom) _adsBottom->SlideIn(kAdsBottomDelay);
    _starsAnim->SetTrigger("one_star");
}

// Adds the stage's coins to the sum and hands over to `next` after one second, even when the stage
// brings nothing; a zero only leaves out the coin's animation. The label is given the whole sum,
// not the stage's share.
void WinDialog::CountUp(int coins, void (WinDialog::*next)()) {
    _rewardCount += coins;
    // Shared, because a callback runs a copy of its function.
    const auto onNewValue = [values = std::make_shared<int>(0)] {
        // The value before the increment is tested, so the sound comes with the 1st, 6th and 11th
        // new value and so on, and even a short count is heard.
        if ((*values)++ % kValuesPerCoinSound == 0) PlaySound("coins");
    };
    Utility::ChangeDigitsTextVal(_labelCoinsReward->GetNode(), static_cast<float>(_rewardCount), kCountTime,
                                 {*this, onNewValue});
    if (coins > 0) _coinObj->Get<Animator>()->SetTrigger("count");
    DelayedCall(*this, kStageTime, [this, next] { (this->*next)(); });
}

// The text and the position change at the lowest point of the dip, so the switch falls when the
// label is smallest. The rise is added to the present height and isn't undone afterwards.
void WinDialog::ChangeStageName(int textId, float rise) {
    const auto atLowPoint = [this, textId, rise] {
        _labelStageName->SetText(GameText(textId));
        Node& label = _labelStageName->GetNode();
        label.SetLocalY(label.LocalPosition().y + rise);
    };
    Utility::StartScaleAnimation(_labelStageName->GetNode(), kStageNameDip, kStageNameDipTime, {*this, atLowPoint});
}

/// The second stage's own clip can still be hurried; once it has played, the time scale only goes back to 1.
void WinDialog::UpdateAccelerate() {
    if (!_canAccelerate || !Input::PointerWentDown()) return;
    _canAccelerate = false;
    _wasAccelerate = true;
    _accelerateTweenDesc = TweenValue(*this, 1, kHurriedTimeScale, kTimeScaleRampTime, Time::SetScale);
}

void WinDialog::GiveRewardForViewingAds(int bonus) {
    // When the dialog is closing, the menu's coin flight brings the counter up to date.
    Profile().IncCoinsCount(bonus, false);
    if (!OnClose()) FlyRewardForViewingAds(bonus);
}

void WinDialog::FlyRewardForViewingAds(int bonus) {
    // Input stays blocked until the coins land, so the dialog can't be continued in mid-flight.
    // The shown sum grows only then, though the profile has had the bonus since before the flight.
    BlockRaycasts(true);
    const auto onLanded = [this, bonus] {
        _rewardCount += bonus;
        Utility::ChangeDigitsTextVal(_labelCoinsReward->GetNode(), static_cast<float>(_rewardCount), kCountTime);
        BlockRaycasts(false);
        _adsBottom->SlideOut();
    };
    _adsBottom->StartFlyCoins(_coinObj->Position(), AdsBottom::kDialogCoinScale, {*this, onLanded});
}

void WinDialog::OnContinue() {
    // Until the second stage has settled and the time scale is back at 1, a click here changes
    // nothing.
    if (!_canClose) return;
    MusicPlayer().FadeUpMusicVolume(kMusicFadeTime);
    LevelBoard()->StartMenuMode({.needStarFlyAction = true, .hideGameHud = true});
    HideForHandOver(*this);
}

}  // namespace lake
