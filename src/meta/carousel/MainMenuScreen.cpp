/*
 * Masks the page and refuses taps while the strip moves, and undoes both when it rests.
 */
#include "meta/carousel/MainMenuScreen.h"

#include "core/Game.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/layout/Mask.h"

namespace lake {

void MainMenuScreen::Bind(Bindings& bindings) {
    BaseScreen::Bind(bindings);
    bindings.Link("rectMask2D", _rectMask2D);
}

void MainMenuScreen::OnScreenActivated() {
    // The page may be activated while there is no menu yet.
    if (Menu()) Menu()->CheckNeedShowNexLocButton();
}

void MainMenuScreen::OnScroll() {
    _rectMask2D->SetEnabled(true);
    SetInteractive(false);
}

void MainMenuScreen::OnStay() {
    _rectMask2D->SetEnabled(false);
    SetInteractive(true);
}

}  // namespace lake
