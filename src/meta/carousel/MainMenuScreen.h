#pragma once

#include "meta/carousel/BaseScreen.h"

namespace lake {

class Mask;

/// The carousel's page that holds the menu's HUD. While the strip moves it takes no taps, and the location is cut
/// to its width.
class MainMenuScreen final : public BaseScreen {
public:
    MainMenuScreen() : BaseScreen(TypeScreen::MAIN_MENU) {}

    void OnScroll() override;
    void OnStay() override;

private:
    void Bind(Bindings& bindings) override;
    void OnScreenActivated() override;

    Ref<Mask> _rectMask2D;
};

}  // namespace lake
