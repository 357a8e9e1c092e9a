#pragma once

#include <string>
#include <vector>

#include "core/dialogs/Dialog.h"
#include "platform/base/Callback.h"
#include "platform/tween/Tween.h"

namespace lake {

class BattlePassChain;
struct BattlePassChainInfo;
class Button;
class Clock;
class Image;
class ScrollView;
class Text;

/// The season's rows, the first at the bottom. It applies the pending keys once it is on screen; closing it after the
/// season's end collects what is left and removes the season.
class BattlePassDialog final : public Dialog {
public:
    [[nodiscard]] int MaxSortingOrder() const override;

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnShowCompleted() override;

    void SetLockDialog(bool isLocked);
    void ApplySafeArea();
    void CreateRows();
    [[nodiscard]] BattlePassChain& RowOf(int chainId) const;
    // The list runs from the first chain at 0 to the main reward at 1. Smoothly it overshoots a little.
    void ScrollToChain(const BattlePassChain& row, bool smoothly, Callback<> onComplete = {});
    void ScrollToMainReward(bool smoothly, Callback<> onComplete = {});
    /// To the row of the chain being played for.
    void ScrollToCurrentChain(bool smoothly);
    void ScrollTo(float position, bool smoothly, Callback<> onComplete);
    void SetProgress(int value);

    void CheckNeedRecalculateProgress();
    void StartFlyKeyToChainPoint();
    void OnKeyArrived();
    /// The rows from the chain that the keys started in upward reveal what they have reached, one after another.
    void UpdateChains();

    void OpenBattlePassAboutDialog();
    void HideDialog();
    void CheckNeedCollectAvailableRewards();
    /// The rows show their rewards leave one after another, and the dialog closes whether or not all have played.
    void PlayActionTakeRewards(const std::vector<BattlePassChainInfo>& chains);
    void Close();

    Ref<Canvas> _headerCanvas;
    Ref<Button> _closeButton;
    Ref<Button> _battlePassInfoButton;
    Ref<Text> _timeLabel;
    Ref<Text> _progressLabel;
    Ref<Image> _progressField;
    Ref<ScrollView> _scrollRect;
    Ref<Clock> _clock;
    Ref<Node> _keyProgressIcon;
    /// Holds the header and the list.
    Ref<Node> _frame;
    std::string _simpleChaiTemplate;
    std::string _mainChaiTemplate;
    /// By chain id.
    std::vector<Ref<BattlePassChain>> _chains;
    /// The chain that the applied keys work on, as last read.
    int _currentChain = 0;
    Tween _scrollTween;
};

}  // namespace lake
