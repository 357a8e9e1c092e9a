/*
 * Shows the whole ladder: the first frame builds the rows and wires the buttons, and each later
 * one refreshes the time left. Once the event is over, the clock stops and the description can
 * fade over to its other text. The close button and a newly generated event both end in `Close`,
 * which has the event checked for removal before the dialog hides.
 */
#include "live/tipsrush/TipsRushDialog.h"

#include "core/Game.h"
#include "core/ui/Clock.h"
#include "live/common/LiveEvents.h"
#include "live/tipsrush/TipsRush.h"
#include "live/tipsrush/TipsRushAbout.h"
#include "live/tipsrush/TipsRushBar.h"
#include "live/tipsrush/TipsRushChain.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

constexpr int kTextRunning = 2028;
constexpr int kTextOver = 2029;
/// Leaves a little of the passed rows in view.
constexpr float kScrollBack = 0.025f;
constexpr float kChangeShrink = -0.1f;
constexpr float kChangeTime = 0.1f;

}  // namespace

void TipsRushDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("buttonClose", _buttonClose);
    bindings.Link("tipsRushAboutButton", _tipsRushAboutButton);
    bindings.Link("timeLabel", _timeLabel);
    bindings.Link("clock", _clock);
    bindings.Link("labelDescription", _labelDescription);
    bindings.Link("bar", _bar);
    bindings.Link("scrollRect", _scrollRect);
    bindings.TemplatePath("chainTemplate", _chainTemplate);
}

void TipsRushDialog::OnFirstFrame() {
    _bar->ShowCurrentChain();
    ShowDescription();
    CreateLadder();
    _buttonClose->OnClick(*this, [this] { Close(); });
    _tipsRushAboutButton->OnClick(*this, [this] { OpenAboutDialog(); });
    // The ladder is that of an event that is gone.
    Profile().TipsRushGenerated.Add(*this, [this] { Close(); });
}

void TipsRushDialog::OnFrame() {
    TipsRushInfo& event = Profile().GetTipsRushInfo();
    _timeLabel->SetText(TimeLeftText(event._remainingActiveTime));
    if (TipsRush::IsRunning()) return;
    _clock->SetEnable(false);
    // Taking the flag and clearing it in one go makes the change play once, though this line is
    // reached on each frame after the end.
    if (std::exchange(event._lastCast, false)) ChangeDescriptionSmoothly();
}

void TipsRushDialog::CreateLadder() {
    const TipsRush& tipsRush = CurrentTipsRush();
    for (const TipsRushChainInfo& chain : tipsRush.Chains()) {
        const Ref<TipsRushChain> row = Instantiate<TipsRushChain>(_chainTemplate, _scrollRect->Content());
        // Every new row goes in front of the earlier ones, so the safe, made last, ends up first
        // among the siblings and id 0 last.
        row->GetNode().SetSiblingIndex(0);
        row->Init(chain);
    }
    // With the current chain at 12 this is 12 / 24 - 0.025 = 0.475. The cast matters: an integer
    // division would give 0 for each chain below the safe.
    _scrollRect->SetVerticalPosition(static_cast<float>(tipsRush.GetCurrentChainId()) / kTipsRushSafeId - kScrollBack);
}

void TipsRushDialog::ShowDescription() {
    _labelDescription->SetText(GameText(TipsRush::IsRunning() ? kTextRunning : kTextOver, {.countLinesInJapanese = 2}));
}

void TipsRushDialog::ChangeDescriptionSmoothly() {
    Utility::StartScaleAnimation(_labelDescription->GetNode(), kChangeShrink, kChangeTime);
    // The text is swapped only when the old one has faded out completely, and the fade back in
    // starts from there.
    TweenAlpha(*_labelDescription, 0, kChangeTime).OnComplete(*this, [this] {
        ShowDescription();
        TweenAlpha(*_labelDescription, 1, kChangeTime);
    });
}

void TipsRushDialog::OpenAboutDialog() {
    if (auto* about = Dialogs().StartDialog<TipsRushAbout>(DialogType::TipsRushAbout)) about->LieOver(*this);
}

void TipsRushDialog::Close() {
    // When `OnClose` returns true, neither the check for removal nor the hiding takes place.
    if (OnClose()) return;
    CurrentTipsRush().CheckNeedRemoveTipsRush();
    // Hiding waits for `kCloseDelay`, and the dialog should take no more taps in the meantime.
    BlockRaycasts(true);
    Hide({.delay = kCloseDelay});
}

}  // namespace lake
