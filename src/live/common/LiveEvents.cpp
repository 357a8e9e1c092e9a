#include "live/common/LiveEvents.h"

#include "core/Game.h"
#include "live/battlepass/BattlePass.h"
#include "live/common/EventIcon.h"
#include "live/tipsrush/TipsRush.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/hub/MenuBoard.h"

namespace lake {

namespace {

constexpr float kCloseGapDelay = 0.2f;

bool IsMenuShown() {
    return Menu() && Menu()->IsEnabled();
}

void CloseGapAmongIcons() {
    DelayedCall(*Menu(), kCloseGapDelay, [] { Menu()->RecalculatePositionsIconsHudDependingOnFilling(true); });
}

}  // namespace

BattlePass& CurrentBattlePass() {
    return *Menu()->GetBattlePass();
}

TipsRush& CurrentTipsRush() {
    return *Menu()->GetTipsRush();
}

void OfferAboutDialog(DialogType type, const Callback<bool>& onCompleted) {
    Dialog* dialog = Dialogs().CountDialogs() == 0 && IsMenuShown() ? Dialogs().StartDialog(type) : nullptr;
    if (dialog) {
        dialog->OnCloseCompleteAction.Add(*Menu(), [onCompleted] { onCompleted(true); });
    } else {
        onCompleted(false);
    }
}

void RemoveIconFromMenu(EventIcon* icon) {
    if (!icon) return;
    if (IsMenuShown()) {
        icon->RemoveIcon(true, {*Menu(), CloseGapAmongIcons});
    } else {
        icon->RemoveIcon(false);
    }
}

void ReleaseMenu() {
    if (Dialogs().CountDialogs() > 0) return;
    SceneBoard()->SetLayersBlocked(false);
    Carousel()->SetEnable(true, false);
}

std::string TimeLeftText(double seconds) {
    return seconds > 0 ? Utility::GetTime(static_cast<int>(seconds), 2, false) : GameText(kTextFinished);
}

}  // namespace lake
