#pragma once

#include <vector>

#include "meta/carousel/BaseScreen.h"

namespace lake {

class MenuHudButton;
class ScrollScreen;

/// The tab bar under the carousel. The chosen tab is wider than the others and has a marker behind it.
class MenuBottomHud final : public Component {
public:
    void SetSelectButton(int id);
    /// Moves the marker along with a swipe; `delta` is the finger's move as a share of the screen's width.
    void SetMarkerPosition(float delta);

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;

    void OnMenuButtonClick(int id);
    void ShowActiveButton(bool needTween);
    [[nodiscard]] int Count() const { return static_cast<int>(m_menuButtons.size()); }
    /// How far the marker's centre may stand from the bar's, either way.
    [[nodiscard]] float MarkerReach() const { return (m_hudWidth - m_activeButtonWidth) / 2; }

    Ref<ScrollScreen> m_scrollScreen;
    std::vector<Ref<MenuHudButton>> m_menuButtons;
    Ref<Node> m_marker;
    float m_activeSizeCoeff = 1.3f;
    float m_hudWidth = 0;
    float m_activeButtonWidth = 0;
    float m_buttonWidth = 0;
    int m_activeButton = static_cast<int>(TypeScreen::MAIN_MENU);
};

}  // namespace lake
