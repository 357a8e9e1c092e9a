/*
 * Keeps the launch price and the bet bar in step with the profile. The arrows and the segments all
 * end in ChangeChangeStartCoeff, which stores the bet, moves the bar, chooses the boosters anew,
 * since their prices depend on the bet, and redraws the labels last. The list of offered bets must
 * be filled, and the profile's bet be one of them, before the bar is set up: InitBet fixes the
 * width from which UpdateBetVisual places the checker.
 */
#include <algorithm>

#include "core/Game.h"
#include "levelflow/LevelFlowRules.h"
#include "levelflow/start/LevelStartDialog.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Layout.h"

namespace lake {

namespace {

constexpr int kFreeStartsText = 81;
/// What a bar of only two bets is shorter than two thirds of the whole.
constexpr float kShortBarTrim = 15;

constexpr float kSegmentFadeTime = 0.3f;
constexpr float kSegmentFillTime = 0.2f;
constexpr float kCheckerMoveTime = 0.3f;
constexpr float kCheckerDelay = 0.07f;

void ShowSegment(Image& segment, bool opaque, float fill, bool needTween) {
    const float alpha = opaque ? 1 : 0;
    if (!needTween) {
        segment.SetAlpha(alpha);
        segment.FillAmount = fill;
        return;
    }
    // On quick taps the running tweens are dropped and the new ones start from the current fill,
    // so the segment doesn't jump.
    CancelTweens(segment);
    TweenAlpha(segment, alpha, kSegmentFadeTime);
    TweenValue(segment, segment.FillAmount, fill, kSegmentFillTime,
               [image = Ref(segment)](float value) { image->FillAmount = value; });
}

}  // namespace

void LevelStartDialog::UpdateLabelPrice() {
    using Cover = LaunchPrice::Cover;
    const User& user = Profile();
    const LaunchPrice price = CalculateLaunchCost(user, Economy());
    // The first levels are presented as free whatever the cover. Coins due despite a cover appear
    // as an added price: a free start with 100 coins on top shows the free block and 100, and
    // hides the count of free starts.
    const Cover shown = user.CurrentLevelId <= kLastFreeLevel ? Cover::FirstLevels : price.cover;
    const bool free = price.coins == 0;

    _labelPriceRoot->SetActive(shown == Cover::None);
    _labelFreeRoot->SetActive(shown != Cover::None);
    _labelFree->SetActive(shown == Cover::FirstLevels && free);
    _unlimIconFree->SetActive(shown == Cover::UnlimitedTime);
    _labelFreeTime->GetNode().SetActive(shown == Cover::UnlimitedTime && free);
    _labelFreePrice->GetNode().SetActive(shown == Cover::FreeStart && free);
    _labelAddPriceRoot->SetActive(shown != Cover::None && !free);

    _labelPriceCount->SetText(std::to_string(price.coins));
    _labelAddPrice->SetText(std::to_string(price.coins));
    _labelFreePrice->SetText(GameText(kFreeStartsText) + " " + std::to_string(user.FreeLevelStart));
    // Has to follow the SetActive calls, as it does nothing while its label is hidden, and precede
    // the rebuild, which measures the texts.
    UpdateFreeUnlimTime();
    Layout::Rebuild(*_priceBlock);
}

void LevelStartDialog::BindPriceAndBet(Bindings& bindings) {
    bindings.Link("priceBlock", _priceBlock);
    bindings.Link("labelPriceRoot", _labelPriceRoot);
    bindings.Link("labelPriceCount", _labelPriceCount);
    bindings.Link("labelFreeRoot", _labelFreeRoot);
    bindings.Link("labelFree", _labelFree);
    bindings.Link("labelFreePrice", _labelFreePrice);
    bindings.Link("labelFreeTime", _labelFreeTime);
    bindings.Link("unlimIconFree", _unlimIconFree);
    bindings.Link("labelAddPriceRoot", _labelAddPriceRoot);
    bindings.Link("labelAddPrice", _labelAddPrice);

    bindings.Link("betRoot", _betRoot);
    bindings.Link("ribbon", _ribbon);
    bindings.Link("bet", _bet);
    bindings.Link("betChecker", _betChecker);
    bindings.Link("betSmall", _betSmall);
    bindings.Link("betHalf", _betHalf);
    bindings.Link("betFull", _betFull);
    bindings.Link("multiplerLabel", _multiplerLabel);
    bindings.Link("coeffX1", _coeffX1);
    bindings.Link("coeffX2", _coeffX2);
    bindings.Link("coeffX3", _coeffX3);
    bindings.Link("buttonDecStartCoeff", _buttonDecStartCoeff);
    bindings.Link("buttonIncStartCoeff", _buttonIncStartCoeff);
    bindings.Value("heightWithoutBet", _heightWithoutBet);
}

void LevelStartDialog::UpdateFreeUnlimTime() {
    // The label's own visibility serves as the switch, so the call in every frame costs little
    // when no unlimited time is shown.
    if (!_labelFreeTime->GetNode().IsActive()) return;
    _labelFreeTime->SetText(Utility::GetTime(static_cast<int>(Profile().UnlimFreeLevelStart), 2, false));
}

void LevelStartDialog::InitBet() {
    const int count = static_cast<int>(_availableStartCoeff.size());
    // A single bet leaves nothing to choose. Hiding the root also turns UpdateBetVisual into a
    // no-op, so the checker's position is never worked out for an empty list.
    if (count < 2) {
        _betRoot->SetActive(false);
        _ribbon->SetActive(false);
        _dialogRoot->SetSizeY(_heightWithoutBet);
        return;
    }
    const float share = static_cast<float>(count) / User::kMaxStartLevelCoeff;
    // With a bar 600 wide and a maximum of 3, two bets give 600 * 2 / 3 - 15 = 385, and three keep
    // 600. The current width is scaled, so a second call would shorten a bar of two bets again.
    _bet->SetSizeX(_bet->Size().x * share - (count == 2 ? kShortBarTrim : 0));
    Layout::Rebuild(*_betRoot);
}

void LevelStartDialog::InitCoeffButtons() {
    _buttonDecStartCoeff->OnClick(*this, [this] { ChangeStartCoeffDown(); });
    _buttonIncStartCoeff->OnClick(*this, [this] { ChangeStartCoeffUp(); });
    int index = 0;
    for (const Ref<Button>& button : {_coeffX1, _coeffX2, _coeffX3}) {
        // Segments beyond the offered bets are hidden. Each handler captures its own copy of the
        // index, so the increment below doesn't affect it.
        button->GetNode().SetActive(index < std::ssize(_availableStartCoeff));
        button->OnClick(*this, [this, index] { ChangeChangeStartCoeff(index); });
        ++index;
    }
}

void LevelStartDialog::UpdateBetVisual(int startCoeff, bool needTween) {
    if (!_betRoot->IsActive()) return;
    const auto bet = static_cast<float>(startCoeff);
    // One segment is opaque, but all get a fill, so that a hidden one waits at the length from
    // which it will grow. At bet 1 the half is filled to 1/2 and the full one to 2/3; going to 2
    // takes the half to 1, and going on to 3 takes the full one from 2/3 to 1.
    ShowSegment(*_betSmall, startCoeff == 1, 1, needTween);
    ShowSegment(*_betHalf, startCoeff == 2, std::min(bet, 2.0f) / 2, needTween);
    ShowSegment(*_betFull, startCoeff == 3, std::max(bet, 2.0f) / 3, needTween);

    // The middle of the bet's slot: 600 wide with three bets makes slots of 200, so bet 2 sits at
    // 300. The bet itself is used, not its index, so the offered bets have to run 1, 2, 3 without
    // gaps.
    const float x = _bet->Size().x / static_cast<float>(_availableStartCoeff.size()) * (bet - 0.5f);
    if (needTween) {
        CancelTweens(*_betChecker);
        TweenMoveLocalX(*_betChecker, x, kCheckerMoveTime).After(kCheckerDelay).WithEase(Ease::OutCirc);
    } else {
        _betChecker->SetLocalX(x);
    }
    _multiplerLabel->SetText(std::to_string(startCoeff) + "X");
}

int LevelStartDialog::StartCoeffIndex() const {
    const auto found = std::ranges::find(_availableStartCoeff, Profile().StartLevelCoeff());
    return found == _availableStartCoeff.end() ? -1 : static_cast<int>(found - _availableStartCoeff.begin());
}

void LevelStartDialog::ChangeStartCoeffUp() {
    // From an unknown bet, -1, a step up lands on the first offered one, while a step down gives
    // -2 and is ignored.
    ChangeChangeStartCoeff(StartCoeffIndex() + 1);
}

void LevelStartDialog::ChangeStartCoeffDown() {
    ChangeChangeStartCoeff(StartCoeffIndex() - 1);
}

void LevelStartDialog::ChangeChangeStartCoeff(int index) {
    // Also stops the arrows at both ends: there is no wrapping round.
    if (index < 0 || index >= std::ssize(_availableStartCoeff)) return;
    Profile().SetStartLevelCoeff(_availableStartCoeff[static_cast<std::size_t>(index)]);
    UpdateBetVisual(Profile().StartLevelCoeff(), true);
    CheckIsHaveCoinsForActiveBoosters();
    // Boosters are returned before the opening choice is made again, so none is paid for twice.
    // The coins paid were noted per booster, as the new bet may have changed the price.
    ResetAllBoosters();
    CheckNeedSelectBoosterOnStart();
    // Comes last, because the steps above may have changed both the stock and the chosen boosters.
    OnUpdate();
}

}  // namespace lake
