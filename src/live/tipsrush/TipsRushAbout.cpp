/*
 * Fills in the tips rush's explanation: the bar and the description once, on the first frame, and
 * the time left on each frame. The closing and play buttons come from EventAboutDialog, whose Bind
 * must run too or they stay unlinked.
 */
#include "live/tipsrush/TipsRushAbout.h"

#include "core/Game.h"
#include "live/common/LiveEvents.h"
#include "live/tipsrush/TipsRush.h"
#include "live/tipsrush/TipsRushBar.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

constexpr int kTextDescription = 2021;

}  // namespace

void TipsRushAbout::Bind(Bindings& bindings) {
    EventAboutDialog::Bind(bindings);
    bindings.Link("bar", _bar);
    bindings.Link("timeLabel", _timeLabel);
    bindings.Link("descriptionLabel", _descriptionLabel);
}

void TipsRushAbout::OnFirstFrame() {
    _bar->ShowCurrentChain();
    const std::string description = GameText(kTextDescription, {.countLinesInJapanese = 4});
    // The text holds a place for the need of the current chain, so on chain 1 it names 200.
    _descriptionLabel->SetText(Utility::StringFormat(description, CurrentTipsRush().GetMaxProgress()));
}

void TipsRushAbout::OnFrame() {
    // Read from the record each frame, because the time runs down while the dialog is open.
    _timeLabel->SetText(Utility::GetTime(static_cast<int>(Profile().GetTipsRushInfo()._remainingActiveTime), 2, false));
}

}  // namespace lake
