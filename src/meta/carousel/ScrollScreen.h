#pragma once

#include <vector>

#include "meta/carousel/BaseScreen.h"
#include "platform/tween/Tween.h"

namespace lake {

class MenuBottomHud;

/// How `ScrollScreen::ChangeScreen` gets to its page.
struct ScreenChange {
    /// Slides there; otherwise the strip is put there at once.
    bool needTween = false;
    /// The tab bar asked for it.
    bool changeScreenByButton = false;
};

/// The strip of the menu's pages, which follows a swipe and snaps to a page.
class ScrollScreen final : public Component {
public:
    /// Swipes and tabs are allowed.
    [[nodiscard]] bool Enable() const { return _enable; }
    /// While a tutorial runs, only its own calls count. It is never switched on while a level runs or is about to,
    /// nor under a dialog or the map's preview.
    void SetEnable(bool enable, bool fromTutorController = false);

    /// A switch that began on the tab bar is moving the strip; nothing else moves it meanwhile.
    [[nodiscard]] bool ChangeScreenByButton() const { return _changeScreenByButton; }
    void ChangeScreen(int id, ScreenChange change = {});
    void OpenStoreScreen();
    /// At once, wherever the strip stands or is going.
    void JumpToMenuScreen();

    [[nodiscard]] TypeScreen CurrentScreen() const { return static_cast<TypeScreen>(m_currentIdScreen); }
    [[nodiscard]] BaseScreen* GetScreenByType(TypeScreen type) const;
    void AplaySafeArea();

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Press(Vec2 finger);
    void Hold(Vec2 finger);
    void StartScrolling();
    /// Settles on that page.
    void EndDrag(int id);
    void ComeToRest();
    void ActivateNeighbour(int id);
    [[nodiscard]] bool CanStartDragAt(Vec2 finger) const;
    [[nodiscard]] int GetIdNearestScreen() const;
    [[nodiscard]] int LastId() const { return static_cast<int>(m_screens.size()) - 1; }
    [[nodiscard]] BaseScreen& ScreenAt(int id) const { return *m_screens.at(static_cast<std::size_t>(id)); }
    /// The strip's x that brings that page to the centre.
    [[nodiscard]] float FocusPosition(int id) const;

    Ref<MenuBottomHud> m_bottomHud;
    /// No swipe begins on these.
    std::vector<Ref<Node>> m_safeAreaObjects;
    std::vector<Ref<BaseScreen>> m_screens;
    Tween _move;
    bool _enable = true;
    bool _changeScreenByButton = false;
    int m_currentIdScreen = static_cast<int>(TypeScreen::MAIN_MENU);

    // The drag.
    bool m_wasMouseUp = true;
    /// The finger hasn't gone far enough yet to move the strip.
    bool m_needFixedMouseShift = true;
    float m_mousePositionStartDrag = 0;
    float m_prevMouseMovePos = 0;
    float m_mouseShift = 0;
    float m_timeFromLastSwipe = 0;
    float m_lastSwipeMoveSpeedX = 0;
};

}  // namespace lake
