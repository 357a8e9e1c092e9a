#pragma once

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;
class SortingGroupController;
class Text;

/// Shows what a level that is about to end would lose. The opener chooses one of its two modes, and then shows it.
class LoseDialog final : public Dialog {
public:
    /// The closed pile is empty: it offers five more cards, and closing it twice leads to a retry.
    void InitForEndTurnClick();
    /// The player wants to leave: it asks first.
    void InitForExitTurn();

    /// What a tutorial points at.
    [[nodiscard]] Node* GetButtonBuy() const;
    [[nodiscard]] int MaxSortingOrder() const override;

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;

    void Init(int headerTextId);
    void InitGirl();
    void InitStake();
    void DismayGirl();

    void OnBuyClick();
    void OnCloseClick();
    void OnExitClick();
    void SwitchStay();
    void GiveUp();
    void ReturnToLevel();

    Ref<Text> _headerLabel;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonBuy;
    Ref<Button> _buttonExit;
    Ref<Node> _coinsIconInButtonBuy;
    Ref<Text> _labelPrice;
    Ref<Node> _freeTag;
    Ref<Text> _coinsReward;
    Ref<Text> _starsReward;
    Ref<Node> _tipsIcon;
    Ref<Text> _tipsReward;
    Ref<Node> _battlePassIcon;
    Ref<Text> _battlePassReward;
    Ref<Animator> _anim;
    Ref<Canvas> _bubbleCanvas;
    Ref<SortingGroupController> _girl;
    Ref<Animator> _girlAnimator;

    int _fiveCardCost = 0;
    /// The next Close only warns.
    bool _needSwitchStay = true;
    bool _initForExitTurn = false;
};

}  // namespace lake
