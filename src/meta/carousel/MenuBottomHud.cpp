/*
 * Sizes the tabs and keeps the marker under the chosen one. A tap selects the tab and then tells
 * the carousel to change page; SetSelectButton alone moves only the bar. During a swipe the marker
 * is shifted step by step, and the next selection puts it exactly in place.
 */
#include "meta/carousel/MenuBottomHud.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "meta/carousel/MenuHudButton.h"
#include "meta/carousel/ScrollScreen.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"

namespace lake {

void MenuBottomHud::Bind(Bindings& bindings) {
    bindings.Link("scrollScreen", m_scrollScreen);
    bindings.Link("menuButtons", m_menuButtons);
    bindings.Link("marker", m_marker);
    bindings.Value("activeSizeCoeff", m_activeSizeCoeff);
}

void MenuBottomHud::OnFirstFrame() {
    const auto count = static_cast<float>(Count());
    m_hudWidth = GetNode().Size().x;
    // With a bar of 1000, four tabs and a factor of 1.3, the chosen tab gets 325 and the others
    // 225 each, which fills the bar. There must be at least two tabs.
    m_activeButtonWidth = m_activeSizeCoeff * m_hudWidth / count;
    m_buttonWidth = (m_hudWidth - m_activeButtonWidth) / (count - 1);
    m_marker->SetSizeX(m_activeButtonWidth);

    int id = 0;
    for (const auto& tab : m_menuButtons) {
        tab->GetNode().Get<Button>()->OnClick(*this, [this, tabId = id++] { OnMenuButtonClick(tabId); });
    }
    ShowActiveButton(false);
}

void MenuBottomHud::SetSelectButton(int id) {
    if (!Utility::myassert(id >= 0 && id < Count(), this)) return;
    m_activeButton = id;
    ShowActiveButton(true);
}

void MenuBottomHud::OnMenuButtonClick(int id) {
    // Taps are dropped while the carousel is off, is already changing page by a button, or the
    // scene isn't unfaded.
    if (!m_scrollScreen->Enable() || m_scrollScreen->ChangeScreenByButton() || !Scenes().IsUnfadeScene) return;
    if (id == m_activeButton) return;
    SetSelectButton(id);
    m_scrollScreen->ChangeScreen(id, {.needTween = true, .changeScreenByButton = true});
}

void MenuBottomHud::ShowActiveButton(bool needTween) {
    const float time = Settings().MainMenuMoveTime;
    int id = 0;
    for (const auto& tab : m_menuButtons) {
        const bool isActive = id++ == m_activeButton;
        Node& node = tab->GetNode();
        const Vec2 size{isActive ? m_activeButtonWidth : m_buttonWidth, node.Size().y};
        tab->SetState(isActive, needTween);
        CancelTweens(node);
        if (needTween) {
            TweenSize(node, size, time).WithEase(Ease::OutQuart);
        } else {
            node.SetSize(size);
        }
    }

    // In the same bar the marker's reach is 337.5, so tab 0 puts it at -337.5 and tab 3 at 337.5.
    const float markerX = m_buttonWidth * static_cast<float>(m_activeButton) - MarkerReach();
    CancelTweens(*m_marker);
    if (needTween) {
        TweenMoveLocalX(*m_marker, markerX, time).WithEase(Ease::OutQuart);
    } else {
        m_marker->SetLocalX(markerX);
    }
}

void MenuBottomHud::SetMarkerPosition(float delta) {
    const float x = m_marker->LocalPosition().x - m_buttonWidth * std::clamp(delta, -1.f, 1.f);
    // A step that would pass either end is dropped whole, not shortened.
    if (std::abs(x) <= MarkerReach()) m_marker->SetLocalX(x);
}

}  // namespace lake
