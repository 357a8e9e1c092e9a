/*
 * Runs a strip that slides in from below the screen, offers a rewarded ad and hands the reward to
 * its owner's callback. Create puts it out of sight, Init wires the button and makes the first
 * check for an ad, and SlideIn brings it to its root. While no ad is ready, the frame update keeps
 * asking and the button wears its disabled look. Showing an ad starts that polling again.
 */
#include "levelflow/AdsBottom.h"

#include <algorithm>

#include "core/Game.h"
#include "core/services/AdsManager.h"
#include "meta/hub/RewardFlight.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Layout.h"

namespace lake {

namespace {

constexpr int kFramesBeforePolling = 50;
constexpr float kSlideInTime = 0.3f;
constexpr float kSlideOutTime = 0.25f;
constexpr int kFlyingCoinOrder = 5000;
constexpr float kFlyingCoinStartScale = 0.5f;
/// Negative bows to the right.
constexpr float kFlyingCoinBow = -90;
constexpr float kFlyingCoinShrinkTime = 0.2f;

}  // namespace

bool AdsBottom::IsOffered() {
    return Settings().EnableAds && Profile().CurrentLevelId >= kFirstLevelWithAds;
}

AdsBottom* AdsBottom::Create(Node& root) {
    auto* strip = Instantiate<AdsBottom>("Prefabs/Dialogs/AdsBottom", root);
    if (!strip) return nullptr;
    Node& node = strip->GetNode();
    // Puts the strip half its height under the lower edge: with the edge at -960 and a height of
    // 200, it waits at -1060.
    node.SetGlobalY(Screen::Bounds().min.y - node.Size().y / 2);
    return strip;
}

void AdsBottom::Init(Callback<> showAdsCompleted, std::string adsPlacement) {
    _showAdsCompleted = std::move(showAdsCompleted);
    _adsPlacement = std::move(adsPlacement);
    // Init may run again on the same strip; dropping the old handler first keeps one press from
    // asking for two ads.
    _showAdsButton->Clicked.Remove(*this);
    _showAdsButton->OnClick(*this, [this] { ShowAds(); });
    CheckAvailableAds(true);
}

void AdsBottom::SetLabel(std::string header, std::string bodyPart1, std::string bodyPart2, bool needCoinIcon) {
    _bodyLabelPart1->GetNode().SetActive(!bodyPart1.empty());
    // The second part's parent stays on for the coin icon even when its text is empty.
    _bodyLabelPart2->GetNode().Parent()->SetActive(!bodyPart2.empty() || needCoinIcon);
    _headerLabel->SetText(std::move(header));
    _bodyLabelPart1->SetText(std::move(bodyPart1));
    _bodyLabelPart2->SetText(std::move(bodyPart2));
    _coinIcon->SetActive(needCoinIcon);
    EqualizeFontSizes();
}

bool AdsBottom::SetOffer(int textId, int coins) {
    const std::vector<std::string> lines = Utility::SplitLines(GameText(textId));
    const bool hasMiddleLine = textId == kBonusText;
    // The text must split into exactly the lines that its layout has. The last one is a format
    // string that takes the amount, and a two-line text leaves the first body label empty and
    // hidden.
    if (!Utility::myassert(lines.size() == (hasMiddleLine ? 3U : 2U), this)) return false;
    SetLabel(lines.front(), hasMiddleLine ? lines[1] : "", Utility::StringFormat(lines.back(), coins), true);
    return true;
}

void AdsBottom::SlideIn(float delay) {
    // Local zero is the root's own place, so the strip ends there wherever it started.
    TweenMoveLocal(GetNode(), {}, kSlideInTime).After(delay).WithEase(Ease::OutQuint);
}

void AdsBottom::SlideOut() {
    Node& node = GetNode();
    // A slide-in that is still waiting or running would pull the strip back up.
    CancelTweens(node);
    _showAdsButton->SetInteractive(false);
    TweenMoveLocalY(node, node.LocalPosition().y - node.Size().y, kSlideOutTime).WithEase(Ease::InBack);
}

void AdsBottom::StartFlyCoins(Vec2 endPosition, float endScale, Callback<> onCompleted) {
    Node* coin = Instantiate(kFlyCoinTemplate, GetNode());
    if (!coin) {
        // Without a coin the callback still runs, at once, so whatever waits for the landing goes
        // on.
        onCompleted();
        return;
    }
    const Vec2 start = _coinIcon->Position();
    coin->SetPosition(start);
    coin->SetScale(kFlyingCoinStartScale);
    // The coin's canvas and its particles get the same layer and order, so they are drawn together
    // above the dialog.
    coin->GetOrAdd<Canvas>().SortAt(SortingLayer::DialogLayer, kFlyingCoinOrder);
    Utility::ChangeLayerAndSortingOrderFoParticle(*coin, SortingLayer::DialogLayer, kFlyingCoinOrder);
    if (auto* animator = coin->GetInChildren<Animator>()) animator->SetTrigger("stay");

    TweenScale(*coin, endScale, kFlightTime).WithEase(Ease::InCubic);
    StartFlight(*coin, {.to = endPosition,
                        .curveAngle = kFlyingCoinBow,
                        .shrinkTime = kFlyingCoinShrinkTime,
                        .onComplete = std::move(onCompleted)});
}

void AdsBottom::Bind(Bindings& bindings) {
    bindings.Link("headerLabel", _headerLabel);
    bindings.Link("bodyLabelPart1", _bodyLabelPart1);
    bindings.Link("bodyLabelPart2", _bodyLabelPart2);
    bindings.Link("coinIcon", _coinIcon);
    bindings.Link("showAdsButton", _showAdsButton);
    bindings.Value("enableButtonSprite", _enableButtonSprite);
    bindings.Value("disableButtonSprite", _disableButtonSprite);
    bindings.Value("fontSize", _fontSize);
}

void AdsBottom::OnFrame() {
    if (_needCheckAvailableAds) CheckAvailableAds(false);
}

void AdsBottom::CheckAvailableAds(bool force) {
    // Unless forced, the first 50 calls just count frames. After that an ad is asked for on each
    // frame until one is ready.
    if (!force && _updateCnt < kFramesBeforePolling) {
        ++_updateCnt;
        return;
    }
    const bool ready = Ads().RewardAdsAvailable();
    _showAdsButton->Face()->SetSprite(ready ? _enableButtonSprite : _disableButtonSprite);
    // Polling stops once an ad is ready, and the button keeps its enabled look until an ad is
    // shown.
    _needCheckAvailableAds = !ready;
}

void AdsBottom::ShowAds() {
    // A bonus that is given once must not be asked for again while it is on its way.
    if (Ads().IsRewardPending() || !Ads().RewardAdsAvailable()) return;
    Ads().StartShowAd(false, _showAdsCompleted, _adsPlacement);
    // Waits another 50 frames before the button's look is brought up to date.
    _updateCnt = 0;
    _needCheckAvailableAds = true;
}

/// The three lines read as one text, so all take the size at which the longest fits.
void AdsBottom::EqualizeFontSizes() {
    const std::array labels{_headerLabel, _bodyLabelPart1, _bodyLabelPart2};
    // The widths below must be measured at the full size, not at one left by an earlier text.
    for (const Ref<Text>& label : labels) label->FontSize = _fontSize;
    Layout::Rebuild(GetNode());

    float fontSize = _fontSize;
    for (const Ref<Text>& label : labels) {
        // The floor of 1 keeps an empty label from dividing by zero.
        const float needed = std::max(label->PreferredSize().x, 1.0f);
        // At size 44, a text that needs 400 in a label 300 wide gives 33. A text with room to
        // spare gives more than 44 and changes nothing.
        fontSize = std::min(fontSize, std::floor(_fontSize * label->GetNode().Size().x / needed));
    }
    for (const Ref<Text>& label : labels) label->FontSize = std::max(fontSize, label->MinFontSize);
}

}  // namespace lake
