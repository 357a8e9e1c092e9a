#pragma once

#include "core/dialogs/Dialog.h"

namespace lake {

class AdsBottom;
class Button;
class LabelAnimator;
class ParticleSystem;
class SortingGroupController;
class Text;

enum class WinDialogState { Start, AddStartLevelCoins, AddDeckCardsCoins, AddCollectedCoins, Second };

/// Celebrates a won level. The board has booked the rewards already: this counts them up in stages, which a tap
/// hurries, and then lays them out above Continue.
class WinDialog final : public Dialog {
public:
    [[nodiscard]] int MaxSortingOrder() const override;

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Each event's block shows while the event runs; the battle pass's takes the first slot when it is alone.
    void CheckNeedTipsRush();
    void CheckNeedBattlePass();
    void InitText();
    void InitBack();
    void InitGirl();
    void InitAdsBottom();
    [[nodiscard]] int CountEventBlocks() const { return (_needTipsRush ? 1 : 0) + (_needBattlePass ? 1 : 0); }

    void StartFirstState();
    void AddDeckCardsCoins();
    void AddCollectedCoins();
    void ShowTotal();
    void StartSecondState();
    void SettleSecondState();
    /// Counts the coins on to the total, and goes on to `next` a moment later.
    void CountUp(int coins, void (WinDialog::*next)());
    void ChangeStageName(int textId, float rise = 0);
    void UpdateAccelerate();

    void GiveRewardForViewingAds(int bonus);
    void FlyRewardForViewingAds(int bonus);
    void OnContinue();

    Ref<Animator> _anim;
    Ref<Animator> _starsAnim;
    Ref<Animator> _girlAnimator;
    Ref<SortingGroupController> _girl;
    Ref<ParticleSystem> _confetti;
    Ref<LabelAnimator> _labelAnimation;

    Ref<Text> _labelHeader;
    Ref<Text> _labelCoinsReward;
    Ref<Text> _labelTipsRushReward;
    Ref<Text> _labelBattlePassReward;
    Ref<Text> _labelTapToContinue;
    Ref<Text> _labelStageName;

    Ref<Button> _buttonContinue;
    Ref<Node> _coinObj;
    Ref<Node> _tipsRewardObj;
    Ref<Node> _battlePassObj;
    Ref<Node> _dummy_1;
    Ref<Node> _dummy_2;
    Ref<Node> _firstStage;
    Ref<Node> _root;
    Ref<Node> _rewardsBack;
    Ref<Node> _secondStageBack;
    Ref<Canvas> _roundBackCanvas;
    Ref<Canvas> _headerBackCanvas;
    Ref<Canvas> _winSecondStageCanvas;
    Ref<Canvas> _itemsCanvas;
    Ref<Node> _adsBottomRoot;
    Ref<AdsBottom> _adsBottom;

    WinDialogState _state = WinDialogState::Start;
    int _rewardCount = 0;
    Tween _accelerateTweenDesc;
    bool _canAccelerate = true;
    bool _wasAccelerate = false;
    bool _canClose = false;
    bool _needTipsRush = false;
    bool _needBattlePass = false;
};

}  // namespace lake
