#pragma once

#include <string>
#include <vector>

#include "core/dialogs/Dialog.h"

namespace lake {

class BattlePassChain;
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
    /// The list's position that shows that row.
    [[nodiscard]] float ScrollPositionOf(int chainId) const;
    /// Jumps to the row of the chain being played for.
    void ScrollToCurrentChain();
    void SetProgress(int value);

    void CheckNeedRecalculateProgress();
    void StartFlyKeyToChainPoint();
    void OnKeyArrived();

    void OpenBattlePassAboutDialog();
    void HideDialog();
    void CheckNeedCollectAvailableRewards();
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
};

}  // namespace lake
