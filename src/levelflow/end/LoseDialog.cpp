/*
 * Asks the player what to do when the cards have run out or when they want to leave a level. Its
 * opener calls one of the two public Init methods, which hides the button that doesn't apply and
 * sets what closing means. Buying or staying restores the board and goes on with the level,
 * leaving goes to the menu, and giving up ends the level and offers a retry. The board's dimming
 * and the lowered music last until one of these paths restores them.
 */
#include "levelflow/end/LoseDialog.h"

#include <algorithm>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "core/audio/MusicManager.h"
#include "core/services/AnalyticsRealization.h"
#include "core/ui/SortingGroupController.h"
#include "levelflow/LevelFlow.h"
#include "levelflow/start/LevelStartDialog.h"
#include "meta/hub/MenuBoard.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Canvas.h"

namespace lake {

namespace {

constexpr int kOutOfCardsText = 31;
constexpr int kLeaveLevelText = 62;
constexpr std::string_view kBoughtFiveCardsFlag = "was_used_buying_five_cards";
/// The price stops rising after this many purchases in a level.
constexpr int kMaxBuy5CardsUseCount = 3;
constexpr int kCoinsPerTip = 10;
constexpr float kDismayDelay = 0.2f;
constexpr float kRetryDelay = 0.7f;

template <class EventInfo>
bool IsRunningEvent(const EventInfo& info) {
    // Serves the tips rush and the battle pass alike, as both records have these two fields. An
    // event that was generated but has no time left doesn't count.
    return info._wasGenerrate && info._remainingActiveTime > 0;
}

}  // namespace

void LoseDialog::InitForEndTurnClick() {
    Init(kOutOfCardsText);
    _buttonExit->GetNode().SetActive(false);
    _buttonBuy->OnClick(*this, [this] { OnBuyClick(); });

    const User& user = Profile();
    // The first purchase ever is free, not the first in each level: the flag is kept in the
    // profile.
    const bool free = !user.IsHaveFlag(kBoughtFiveCardsFlag);
    // Worked out once, on opening, so the price on the button is the one that a purchase takes. It
    // depends on the bet, the level and the purchases already made in this level.
    _fiveCardCost =
        Economy().GetFiveCardCost(user.StartLevelCoeff(), user.CurrentLevelId, LevelBoard()->CurrentBuy5CardsUseCount);
    _labelPrice->SetText(std::to_string(_fiveCardCost));
    _labelPrice->GetNode().SetActive(!free);
    _coinsIconInButtonBuy->SetActive(!free);
    _freeTag->SetActive(free);
}

void LoseDialog::InitForExitTurn() {
    Init(kLeaveLevelText);
    _buttonBuy->GetNode().SetActive(false);
    _buttonExit->OnClick(*this, [this] { OnExitClick(); });

    // There is no second warning to switch to here, so the close button returns to the level at
    // once.
    _needSwitchStay = false;
    _initForExitTurn = true;
    _anim->Play("stay_2");
    DismayGirl();
}

Node* LoseDialog::GetButtonBuy() const {
    return &_buttonBuy->GetNode();
}

int LoseDialog::MaxSortingOrder() const {
    // The bubble is drawn above the girl and so above the dialog's own canvas. Whatever must cover
    // this dialog has to clear the bubble too.
    return std::max(Dialog::MaxSortingOrder(), _bubbleCanvas->Order);
}

void LoseDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("headerLabel", _headerLabel);
    bindings.Link("buttonClose", _buttonClose);
    bindings.Link("buttonBuy", _buttonBuy);
    bindings.Link("buttonExit", _buttonExit);
    bindings.Link("coinsIconInButtonBuy", _coinsIconInButtonBuy);
    bindings.Link("labelPrice", _labelPrice);
    bindings.Link("freeTag", _freeTag);
    bindings.Link("coinsReward", _coinsReward);
    bindings.Link("starsReward", _starsReward);
    bindings.Link("tipsIcon", _tipsIcon);
    bindings.Link("tipsReward", _tipsReward);
    bindings.Link("battlePassIcon", _battlePassIcon);
    bindings.Link("battlePassReward", _battlePassReward);
    bindings.Link("anim", _anim);
    bindings.Link("bubbleCanvas", _bubbleCanvas);
    bindings.Link("girl", _girl);
    bindings.Link("girlAnimator", _girlAnimator);
}

void LoseDialog::OnFirstFrame() {
    // The board's own dimming stands in for the dialog layer's, and stays on under a retry.
    LevelBoard()->EnableFadeGamboard(true, kBoardFadeTime);
    Dialogs().SetFadeActive(false);
}

void LoseDialog::Init(int headerTextId) {
    InitGirl();
    InitStake();
    _headerLabel->SetText(GameText(headerTextId));
    _buttonClose->OnClick(*this, [this] { OnCloseClick(); });
    MusicPlayer().FadeDownMusicVolume({}, kMusicFadeTime);
}

void LoseDialog::InitGirl() {
    // The girl must get her order first, as the bubble goes one above the highest order in her
    // group.
    _girl->SetSortingGroup(GetCanvas().Layer, GetCanvas().Order + 1);
    _bubbleCanvas->SortAt(GetCanvas().Layer, _girl->GetMaxSortingOrder() + 1);
}

void LoseDialog::InitStake() {
    const LevelReward& reward = LevelBoard()->GetLevelReward();
    // What the player stands to lose: the coins the level started with and those collected in it.
    _coinsReward->SetText(std::to_string(reward.StartLevelCoins + reward.LevelCollectedCoins));
    _starsReward->SetText(std::to_string(reward.Stars));

    _tipsIcon->SetActive(Menu()->GetTipsRush() && IsRunningEvent(Profile().GetTipsRushInfo()));
    // Tips come in whole units: 57 collected coins show 5.
    _tipsReward->SetText(std::to_string(reward.LevelCollectedCoins / kCoinsPerTip));
    _battlePassIcon->SetActive(Menu()->GetBattlePass() && IsRunningEvent(Profile().GetBattlePassInfo()));
    _battlePassReward->SetText(std::to_string(KeysWonInLevel()));
}

void LoseDialog::DismayGirl() {
    DelayedCall(*this, kDismayDelay, [this] { _girlAnimator->SetTrigger("lose"); });
}

void LoseDialog::OnBuyClick() {
    User& user = Profile();
    if (user.IsHaveFlag(kBoughtFiveCardsFlag)) {
        // Too few coins leads to the store, which opens over this dialog. Nothing is taken or
        // marked, and the player can press again on coming back.
        if (!user.IsHaveCoins(_fiveCardCost, kStoreOverDialog)) return;
        user.DecCoinsCount(_fiveCardCost, "five_card", true);
    } else {
        user.SetFlag("tutorial_buying_five_cards");
        // Setting the flag uses up the free purchase, so the next one is paid.
        user.SetFlag(kBoughtFiveCardsFlag);
    }
    GameBoard& board = *LevelBoard();
    // The count runs 0, 1, 2, 3 and stays at 3, which holds the price at its last step.
    board.CurrentBuy5CardsUseCount = std::min(board.CurrentBuy5CardsUseCount + 1, kMaxBuy5CardsUseCount);
    board.BuyCards();
    // The board must be back in play when the dialog gives way to it.
    board.SetGameBoardState(GameBoardState::Play);
    ReturnToLevel();
}

void LoseDialog::OnCloseClick() {
    // With a switch still pending, the first press moves to the second warning. The next one gives
    // up the level, or returns to it if the dialog was opened for leaving.
    if (_needSwitchStay) {
        SwitchStay();
    } else if (_initForExitTurn) {
        ReturnToLevel();
    } else {
        GiveUp();
    }
}

void LoseDialog::OnExitClick() {
    GameBoard& board = *LevelBoard();
    // Captures nothing from the dialog and is owned by the board, since the cards may finish
    // moving after the dialog has gone.
    const auto onCardsGone = [] {
        LevelStartDialog::StartMenu();
        RestoreBoardAndMusic();
    };
    board.MoveCardsBehindBoardOnLoseLevel({board, onCardsGone}, false);
    // The board answers again when its cards have gone.
    Hide({.needUnlockLayers = false});
}

void LoseDialog::SwitchStay() {
    _needSwitchStay = false;
    _anim->SetTrigger("stay_2");
    DismayGirl();

    const auto setButtonsInteractive = [this](bool interactive) {
        _buttonClose->SetInteractive(interactive);
        _buttonBuy->SetInteractive(interactive);
    };
    // Both buttons rest until the transition clip and the girl's 0.2 seconds are over, so a quick
    // double press on close doesn't give up the level unread.
    setButtonsInteractive(false);
    DelayedCall(*this, Utility::GetAnimLength(_anim.Get(), "stay_1_to_stay_2") + kDismayDelay,
                [setButtonsInteractive] { setButtonsInteractive(true); });
}

void LoseDialog::GiveUp() {
    // Giving up is reported as a failed level before the retry dialog is asked for.
    AnalyticsRealization::EndProgressionEvent(Profile().CurrentLevelXml, false);
    // The retry opens 0.7 seconds later, leaving this dialog time to go. The music and dimming
    // aren't restored on this path.
    if (auto* retry = Dialogs().StartDialog<LevelStartDialog>(DialogType::LevelStart, kRetryDelay)) {
        retry->FromGameBoard = true;
    }
    LevelBoard()->HideBottomHud(0, true, {});
    Hide(kHideKeepingBoardBlocked);
}

void LoseDialog::ReturnToLevel() {
    // The board brightens at once, while the dialog waits for its closing delay.
    RestoreBoardAndMusic();
    Hide({.delay = kCloseDelay});
}

}  // namespace lake
