/*
 * Carries the dialog from its first frame to one of two exits. Play charges the launch price,
 * makes the chosen boosters final and starts the level; Close gives the boosters back and, on a
 * retry, clears away the lost board. Boosters are taken or paid for as they are chosen and noted
 * in two lists, so whatever is still listed is owed back to the player. Both exits pass through
 * BeginLeaving, whose flag stops later redraws and sends ad coins straight to the profile without
 * a flight.
 */
#include "levelflow/start/LevelStartDialog.h"

#include "board/GameBoard.h"
#include "core/Game.h"
#include "core/audio/MusicManager.h"
#include "core/services/AnalyticsRealization.h"
#include "levelflow/AdsBottom.h"
#include "levelflow/GameReminder.h"
#include "levelflow/LevelFlow.h"
#include "levelflow/LevelFlowRules.h"
#include "levelflow/start/ItemCountView.h"
#include "levelflow/start/LevelStartBoosterButton.h"
#include "meta/hub/MenuBoard.h"
#include "platform/render/atlas/Sprite.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialDialogEditorInfo.h"

namespace lake {

namespace {

constexpr float kRestartDelay = 0.5f;

/// A tutorial that the dialog starts on its level: of a booster, or else of the bet.
struct Lesson {
    int level;
    std::string_view name;
    std::optional<ItemViewType> booster;
};

// Levels are matched exactly: level 10 starts the magnet's lesson, level 11 none. An empty booster
// marks a lesson about the bet.
constexpr std::array<Lesson, 5> kLessons{{
    {10, "magnet_booster", ItemViewType::StartMagnet},
    {12, "rocket_booster", ItemViewType::StartRocket},
    {14, "shield_booster", ItemViewType::StartShield},
    {21, "bet_multiplier", {}},
    {46, "bet_multiplier_2", {}},
}};

}  // namespace

/// Only redraws: the boosters chosen so far stay as they are, and so do those that came free with a timer.
void LevelStartDialog::OnUpdate() {
    if (_leaving) return;
    UpdateLabelPrice();
    UpdateBoosterLabelPrice();
}

/// A booster chosen while its time ran stays chosen, and free, for this start: only the badges and the price change.
/// The price follows too, as Play charges what the profile holds then.
void LevelStartDialog::OnUnlimTimeExpired() {
    if (_leaving) return;
    UpdateBoosterLabelPrice();
    UpdateLabelPrice();
}

void LevelStartDialog::StartMenu() {
    LevelBoard()->StartMenuMode({.hideGameHud = true});
}

Node* LevelStartDialog::GetStartGameButton() const {
    return &_buttonPlay->GetNode();
}

Node* LevelStartDialog::GetBetMultiplier() const {
    return &_buttonIncStartCoeff->GetNode();
}

void LevelStartDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("buttonClose", _buttonClose);
    bindings.Link("buttonPlay", _buttonPlay);
    bindings.Link("buttonBoostersInfo", _buttonBoostersInfo);
    bindings.Link("gameReminder", _gameReminder);
    bindings.Link("labelHeader", _labelHeader);
    bindings.Link("dialogRoot", _dialogRoot);
    bindings.Link("adsBottomRoot", _adsBottomRoot);
    bindings.Link("buttonBoosterMagnet", _buttonBoosterMagnet);
    bindings.Link("buttonBoosterRocket", _buttonBoosterRocket);
    bindings.Link("buttonBoosterShield", _buttonBoosterShield);
    bindings.TemplatePath("lockBoosterTemplate", _lockBoosterTemplate);
    BindPriceAndBet(bindings);
}

void LevelStartDialog::OnFirstFrame() {
    User& user = Profile();
    _availableStartCoeff = Economy().GetAvailableStartCoeffs(user.CurrentLevelId);
    // A bet that the level doesn't offer could neither be seen nor changed here, and yet it would be charged.
    const int bet = OfferedStartCoeff(user.StartLevelCoeff(), _availableStartCoeff);
    if (bet != user.StartLevelCoeff()) {
        user.SetStartLevelCoeff(bet);
        RequestSave();
    }
    // From here on everything reads the corrected bet: the price, the badges and the bar. InitBet
    // also has to precede UpdateBetVisual, which relies on the bar's final width and on whether
    // the bar is shown.
    InitTextLabels();
    InitButtons();
    InitBet();
    InitCoeffButtons();
    UpdateBetVisual(user.StartLevelCoeff(), false);
    CheckNeedSelectBoosterOnStart();
    user.UnlimTimeExpired.Add(*this, [this] { OnUnlimTimeExpired(); });

    CheckNeedShowTutorialDialog();
    InitAdsBottomIfNeed();
    _gameReminder->CheckNeedGameReminder();
}

void LevelStartDialog::InitTextLabels() {
    _labelHeader->SetText(LevelTitle(Profile().CurrentLevelId));
    UpdateLabelPrice();
    UpdateBoosterLabelPrice();
}

void LevelStartDialog::OnShowCompleted() {
    Dialog::OnShowCompleted();
    // The icons begin to call for a tap only when the dialog has finished opening.
    CheckNeedFocusForBoosters();
}

void LevelStartDialog::OnFrame() {
    // Only the remaining free time changes from frame to frame; the other labels are redrawn on
    // events.
    UpdateFreeUnlimTime();
}

void LevelStartDialog::OnDestroy() {
    if (!MainController::Exists()) return;
    // Covers an end that came through neither Play nor Close. After Play the lists are empty, so
    // boosters that went into the level aren't given back as well.
    for (const ItemViewType type : kStartBoosters) ResetBoosters(type);
}

void LevelStartDialog::InitButtons() {
    _buttonClose->OnClick(*this, [this] { OnCloseClick(); });
    _buttonPlay->OnClick(*this, [this] { OnPlay(); });
    _buttonBoostersInfo->OnClick(*this, [this] { OnInfoClick(); });
    _buttonBoosterMagnet->GetButton().OnClick(*this, [this] { OnBoosterMagnetClick(); });
    _buttonBoosterRocket->GetButton().OnClick(*this, [this] { OnBoosterRocketClick(); });
    _buttonBoosterShield->GetButton().OnClick(*this, [this] { OnBoosterShieldClick(); });
}

void LevelStartDialog::OnInfoClick() {
    Dialogs().StartDialog(DialogType::BoostersAbout, kOpenDelay);
}

void LevelStartDialog::CheckNeedShowTutorialDialog() {
    const auto* lesson = std::ranges::find(kLessons, Profile().CurrentLevelId, &Lesson::level);
    if (lesson == kLessons.end()) return;
    // The badge keeps its lock until the tutorial takes that off.
    if (lesson->booster) GetItemCountViewObj(*lesson->booster).NeedUpdateLabelPrice = false;

    const TutorialInfo* info = Main().TutorialDlgData().GetTutorialByName(lesson->name);
    if (!info) return;
    // A bet lesson sets its flag as it starts, not when it ends. For a booster's lesson no flag is
    // set here.
    if (!lesson->booster) Profile().SetFlag(info->ToString());
    Dialogs().StartTutorialDialog(*info);
}

void LevelStartDialog::InitAdsBottomIfNeed() {
    _adsBottom = SlideInAdsBottom(*_adsBottomRoot, _showDelay);
    const int reward = Profile().GetCountRewardForAds();
    // Without a panel, or when it turns the offer down, no reward is set up. The amount is read
    // once and captured, so the player gets the sum that was offered even if the profile's figure
    // changes meanwhile.
    if (!_adsBottom || !_adsBottom->SetOffer(AdsBottom::kFreeCoinsText, reward)) return;

    // The ad may end after the dialog has gone. The reference then tests false and the coins go
    // straight to the profile, so the reward isn't lost.
    const auto giveReward = [dialog = Ref(this), reward] {
        if (dialog) {
            dialog->GiveRewardForViewingAds(reward);
        } else {
            Profile().IncCoinsCount(reward, true);
        }
    };
    _adsBottom->Init({Profile(), giveReward}, "level_start");
}

/// The coins are the player's at once; they fly to the counter only while the dialog is still up to show them.
void LevelStartDialog::GiveRewardForViewingAds(int reward) {
    const bool stillOpen = !_leaving;
    // The second argument is false while the dialog is open, because the flight refreshes the
    // counter itself when the coins land.
    Profile().IncCoinsCount(reward, !stillOpen);
    if (stillOpen) FlyRewardForViewingAds();
}

void LevelStartDialog::FlyRewardForViewingAds() {
    // Taps stay blocked until the coins land, so neither Play nor Close can be taken during the
    // flight.
    BlockRaycasts(true);
    const auto onLanded = [this] {
        Menu()->SetCoinsCountLabel(true);
        BlockRaycasts(false);
    };
    _adsBottom->StartFlyCoins(Menu()->HudCoinsPosition(), 1, {*this, onLanded});
}

void LevelStartDialog::OnPlay() {
    _gameReminder->CancelGameReminderIfNeed();
    SceneBoard()->SetLayersBlocked(true);

    User& user = Profile();
    // Worked out afresh at the tap, by the same function that feeds the price label.
    const LaunchPrice price = CalculateLaunchCost(user, Economy());
    if (price.coins > 0) {
        if (!user.IsHaveCoins(price.coins, kStoreOverDialog)) return;
        user.DecCoinsCount(price.coins, "start_level", true);
    }
    // A free start is used up only when it is what covers this launch; a launch covered in another
    // way leaves the count alone. Coins may have been charged besides.
    if (price.cover == LaunchPrice::Cover::FreeStart) --user.FreeLevelStart;
    // Written for a free launch too, as 0, so that no sum from an earlier launch remains.
    LevelBoard()->PaidLaunchCost = price.coins;

    if (FromGameBoard) RestoreBoardAndMusic();
    // Comes after the last point at which Play can still be refused, since nothing here lowers the
    // leaving flag again.
    BeginLeaving();
    StartGame();
    Hide({.delay = kCloseDelay});
}

void LevelStartDialog::StartGame() {
    // Has the cards' atlas decoded while the dialog and the menu leave.
    LoadSprite("cards/card_shadow");
    User& user = Profile();
    // The purchases become final here. Both the profile's records and this dialog's lists are
    // emptied, or OnDestroy would return boosters that the level is about to use.
    user.ClearCostPurchasedBoosters();
    user.ClearUnusedCountBooster();
    _activeBoostersByCount.clear();
    _activeBoostersByCoins.clear();

    if (FromGameBoard) {
        LevelBoard()->RestartBoard(false, kRestartDelay);
    } else {
        // The dimming stays until the menu has put its interface away and removes this dialog itself.
        NeedDestroy = false;
        Menu()->StartGameMode(false);
    }
    AnalyticsRealization::CustomEventWithParams("level_start", "bet", std::to_string(user.StartLevelCoeff()));
}

void LevelStartDialog::OnCloseClick() {
    SceneBoard()->SetLayersBlocked(true);
    BeginLeaving();
    DelayedCall(*this, kCloseDelay, [this] { Close(); });
}

void LevelStartDialog::Close() {
    if (FromGameBoard) LeaveLostLevel();
    // Unlike Play, Close leaves the lists filled until now, so everything taken for this start
    // goes back.
    ResetAllBoosters();
    Hide();
}

void LevelStartDialog::LeaveLostLevel() const {
    GameBoard& board = *LevelBoard();
    // Read up front, because StartMenu may run at once below and the sum is still needed after it.
    const int collectedCoins = board.GetLevelReward().LevelCollectedCoins;
    if (FromExplosionBomb) {
        StartMenu();
    } else {
        // Captures nothing and is tied to the board, not to the dialog, which is hidden while the
        // cards are still moving.
        const auto onCardsGone = [] {
            StartMenu();
            MusicPlayer().FadeUpMusicVolume(kMusicFadeTime);
        };
        board.MoveCardsBehindBoardOnLoseLevel({board, onCardsGone}, false);
    }
    board.BlockClickUi(true);
    board.EnableFadeGamboard(false, kBoardFadeTime);

    // The coins collected on a lost level stay with the player. They are booked now, and the flag
    // asks the menu to show them flying; with none collected, no flight is asked for.
    if (collectedCoins <= 0) return;
    Profile().IncCoinsCount(collectedCoins, false);
    Menu()->NeedCoinsFlyAction = true;
}

void LevelStartDialog::BeginLeaving() {
    _leaving = true;
    BlockRaycasts(true);
    HideIfNeedAdsBottom();
}

void LevelStartDialog::HideIfNeedAdsBottom() {
    // The panel may be absent, as SlideInAdsBottom doesn't have to deliver one.
    if (_adsBottom) _adsBottom->SlideOut();
}

}  // namespace lake
