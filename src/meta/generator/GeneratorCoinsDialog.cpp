/*
 * Shows one generator cycle in either of two layouts, waiting or full, and grows from the first to
 * the second when OnUpdateDialog reports the end of the wait. Init must come first, as it fetches
 * the generator and picks the layout. The ad's callback decides what to give at the moment it
 * runs, by the state of the generator then. Leaving goes through HideDialog, whose _wasHidden flag
 * also stops the label updates and keeps taps blocked.
 */
#include "meta/generator/GeneratorCoinsDialog.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "core/ui/Clock.h"
#include "core/util/Utility.h"
#include "levelflow/AdsBottom.h"
#include "meta/generator/GeneratorCoins.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"

namespace lake {
namespace {

constexpr int kTimeCutText = 3000;
constexpr int kMinutesText = 52;
constexpr int kTimeCutMinutes = 10;
// In seconds, 10 * 60 = 600. The label takes its minutes from the same constant, so the text and
// the effect agree.
constexpr float kTimeCut = kTimeCutMinutes * 60;

constexpr float kAdsBottomDelay = 0.5f;
constexpr float kGrowTime = 0.4f;
constexpr float kButtonPopTime = 0.2f;
constexpr float kBonusCountTime = 0.5f;

}  // namespace

void GeneratorCoinsDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("dialogRoot", _dialogRoot);
    bindings.Link("countCoinsLabel", _countCoinsLabel);
    bindings.Link("takeCoinsButton", _takeCoinsButton);
    bindings.Link("closeButton", _closeButton);
    bindings.Link("adsBottomRoot", _adsBottomRoot);
    bindings.Link("coinObj", _coinObj);
    bindings.Link("readyCoins", _readyCoins);
    bindings.Link("leftTimeLabel", _leftTimeLabel);
    bindings.Link("clock", _clock);
    bindings.Value("waitingY", _waitingY);
    bindings.Value("waitingHeight", _waitingHeight);
}

void GeneratorCoinsDialog::OnCreate() {
    Dialog::OnCreate();
    _clock->SetEnable(false);
    // The full layout is remembered before Init can shrink the panel, so that OnUpdateDialog can
    // grow back to it.
    _readyY = _dialogRoot->LocalPosition().y;
    _readySize = _dialogRoot->Size();
}

void GeneratorCoinsDialog::Init(bool forTutorial) {
    _generatorCoins = Menu()->GetGeneratorCoins();
    _countCoinsLabel->SetText(std::to_string(_generatorCoins->GetCountCoins()));
    _takeCoinsButton->OnClick(*this, [this] { Take(); });
    _closeButton->OnClick(*this, [this] { HideDialog(false); });

    if (!_generatorCoins->IsCoinsGenerated()) {
        _clock->SetEnable(true);
        _takeCoinsButton->GetNode().SetActive(false);
        _readyCoins->Alpha = 0;
        _dialogRoot->SetLocalY(_waitingY);
        _dialogRoot->SetSizeY(_waitingHeight);
    } else if (forTutorial) {
        // Take is then the only way out. A waiting generator has no Take, so it keeps its close button.
        _closeButton->GetNode().SetActive(false);
    }
    if (AdsBottom::IsOffered() && !_generatorCoins->WasShownAds()) CreateAdsBottom();
}

void GeneratorCoinsDialog::OnFrame() {
    // Frames may come before Init has set the generator.
    if (!_generatorCoins || _wasHidden) return;
    _leftTimeLabel->SetText(_generatorCoins->TimeText());
    if (_generatorCoins->IsCoinsGenerated()) _clock->SetEnable(false);
}

void GeneratorCoinsDialog::OnUpdateDialog() {
    // An active Take button means that the panel already has its full layout.
    if (!_generatorCoins->IsCoinsGenerated() || _takeCoinsButton->GetNode().IsActive()) return;
    TweenAlpha(*_readyCoins, 1, kGrowTime);
    TweenMoveLocalY(*_dialogRoot, _readyY, kGrowTime);
    TweenSize(*_dialogRoot, _readySize, kGrowTime).OnComplete(*this, [this] {
        Node& button = _takeCoinsButton->GetNode();
        button.SetActive(true);
        Utility::PopIn(button, kButtonPopTime);
        // The cycle is full now, so the offer changes from cutting time to adding coins.
        SetAdsLabels();
    });
}

// --- Ads ---

void GeneratorCoinsDialog::CreateAdsBottom() {
    _adsBottom = AdsBottom::Create(*_adsBottomRoot);
    if (!_adsBottom) return;
    _adsBottom->SlideIn(kAdsBottomDelay);
    _adsBottom->Init(MakeAdsReward(), "coins_generator");
    SetAdsLabels();
}

void GeneratorCoinsDialog::SetAdsLabels() {
    if (!_adsBottom) return;
    if (_generatorCoins->IsCoinsGenerated()) {
        _adsBottom->SetOffer(AdsBottom::kBonusText,
                             GeneratorCoins::GetCountCoinsReward(_generatorCoins->GetCountCoins()));
        return;
    }
    const std::vector<std::string> lines = Utility::SplitLines(GameText(kTimeCutText));
    // The text has to split into two plain lines and a third that takes the minutes; with another
    // count the label is left as it was.
    if (!Utility::myassert(lines.size() == 3, this)) return;
    const std::string cut = fmt::format("{} {}", kTimeCutMinutes, GameText(kMinutesText));
    _adsBottom->SetLabel(lines[0], lines[1] + " " + Utility::StringFormat(lines[2], cut), "", false);
}

void GeneratorCoinsDialog::HideAdsBottom() {
    if (_adsBottom) _adsBottom->SlideOut();
    // With the reference gone, SetAdsLabels and ShowBonus do nothing from here on.
    _adsBottom = nullptr;
}

Callback<> GeneratorCoinsDialog::MakeAdsReward() {
    const auto reward = [generator = _generatorCoins, dialog = Ref(this), lateBonus = _lateBonus] {
        // The late bonus comes first because Take has already begun a new cycle, and the branches
        // below would apply the ad to that one. The amount is shared with the dialog and so
        // outlives it, and the exchange sets it to 0, so it is paid once.
        if (*lateBonus > 0) {
            Profile().IncCoinsCount(std::exchange(*lateBonus, 0), false);
        } else if (!generator->IsCoinsGenerated()) {
            // Cutting the time doesn't use up the bonus ad, as ShowAds isn't called here.
            if (dialog) dialog->BlockRaycasts(true);
            generator->SmoothlyReduceActiveTime(
                -kTimeCut, dialog ? Callback<>(*dialog, [dialog] { dialog->ResumeTaps(); }) : Callback<>());
        } else if (!generator->WasShownAds()) {
            // A tenth is added on top: a generator of 250 gets 25 and then counts 275.
            generator->AddCoinsForShowAds(GeneratorCoins::GetCountCoinsReward(generator->GetCountCoins()));
            generator->ShowAds();
            if (dialog) dialog->ShowBonus();
        }
    };
    return {*_generatorCoins, reward};
}

void GeneratorCoinsDialog::ShowBonus() {
    if (!_adsBottom) return;
    BlockRaycasts(true);
    const auto onLanded = [this, coins = _generatorCoins->GetCountCoins()] {
        Utility::ChangeDigitsTextVal(_countCoinsLabel->GetNode(), static_cast<float>(coins), kBonusCountTime);
        // The bonus is in the generator by now, which leaves Take as the way out.
        _closeButton->SetInteractive(false);
        TweenScale(_closeButton->GetNode(), 0, kButtonPopTime).WithEase(Ease::InBack);
        ResumeTaps();
        HideAdsBottom();
    };
    _adsBottom->StartFlyCoins(_coinObj->Position(), AdsBottom::kDialogCoinScale, {*this, onLanded});
}

void GeneratorCoinsDialog::ResumeTaps() {
    // Once the dialog is closing, taps stay blocked even if a flight or a time cut ends
    // afterwards.
    BlockRaycasts(_wasHidden);
}

// --- Leaving ---

void GeneratorCoinsDialog::Take() {
    // Read before paying, because the payment replaces the record that holds this mark.
    const bool isBonusOpen = !_generatorCoins->WasShownAds();
    const int coins = _generatorCoins->GiveAwayGeneratedCoins();
    if (isBonusOpen) *_lateBonus = GeneratorCoins::GetCountCoinsReward(coins);
    HideDialog(true);
}

void GeneratorCoinsDialog::HideDialog(bool needFlyCoins) {
    // A second call, such as a tap on Take after the close button, must not start another closing.
    if (std::exchange(_wasHidden, true)) return;
    BlockRaycasts(true);
    HideAdsBottom();
    DelayedCall(*this, kCloseDelay, [this, needFlyCoins] {
        Hide();
        if (needFlyCoins) Menu()->StartFlyCoinsToHud(*_coinObj, 0);
        Menu()->CheckNeedGameReminder();
    });
}

}  // namespace lake
