/*
 * Moves a strip of pages sideways until the current one is at the centre, by finger or by page id.
 * ChangeScreen wakes the pages on the way, records the new id and then slides or jumps; ComeToRest
 * puts the pages other than the current one back to sleep. OnFrame takes a drag through Press,
 * Hold and EndDrag, and EndDrag passes the chosen page to ChangeScreen. The running move is kept
 * in _move, which a new switch or a press ends first.
 */
#include "meta/carousel/ScrollScreen.h"

#include <algorithm>
#include <cmath>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "meta/carousel/MenuBottomHud.h"
#include "meta/hub/MenuBoard.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/layout/Layout.h"
#include "tutorial/TutorialController.h"

namespace lake {

namespace {

constexpr float kMoveTime = 0.5f;
/// A finger that strays no further than this leaves the strip alone.
constexpr float kSwipeThreshold = 50;
/// Pixels a second.
constexpr float kFlingSpeed = 1000;

// The enum's numbers double as indexes into m_screens, so the bound list must keep the enum's
// order.
constexpr int kMenuId = static_cast<int>(TypeScreen::MAIN_MENU);
constexpr int kStoreId = static_cast<int>(TypeScreen::STORE);

/// By a dialog or by the map's preview, each of which switches the carousel on again when it goes.
bool IsCovered() {
    return Dialogs().IsHaveStayingDialog() || Menu()->ViewBuildRoot().IsActive();
}

}  // namespace

void ScrollScreen::Bind(Bindings& bindings) {
    bindings.Link("bottomHud", m_bottomHud);
    bindings.Link("safeAreaObjects", m_safeAreaObjects);
    bindings.Link("screens", m_screens);
}

void ScrollScreen::OnFirstFrame() {
    Layout::Rebuild(GetNode());
    ChangeScreen(kMenuId);
    // The other pages stay on to the end of this frame, so that they can set themselves up in it.
    _move = DelayedCall(*this, 0, [this] { ComeToRest(); });
    ScreenAt(kMenuId).ShowCompleted();
}

// A refused call is dropped, not kept for later, so the caller has to ask again.
void ScrollScreen::SetEnable(bool enable, bool fromTutorController) {
    if (Tutorials()->WasInitialized() && !fromTutorController) return;
    const Ref<GameBoard> level = LevelBoard();
    if (enable && level && (level->IsEnabled() || level->BoardWillBeEnable)) return;
    if (enable && !fromTutorController && IsCovered()) return;
    _enable = enable;
}

BaseScreen* ScrollScreen::GetScreenByType(TypeScreen type) const {
    const int id = static_cast<int>(type);
    return id <= LastId() ? &ScreenAt(id) : nullptr;
}

void ScrollScreen::AplaySafeArea() {
    for (const auto& screen : m_screens) screen->ApplaySafeArea();
}

// --- Switching ---

void ScrollScreen::ChangeScreen(int id, ScreenChange change) {
    if (_changeScreenByButton) return;
    _move.CancelAndComplete();
    // Set only for a slide, because it is the end of the slide that clears it, through ComeToRest.
    _changeScreenByButton = change.changeScreenByButton && change.needTween;

    // This has to run before the id changes, because ActivateNeighbour skips the current page.
    // Going from 0 to 2 wakes 1 and 2; with the id already at 2, the target would be left asleep.
    for (int i = std::min(id, m_currentIdScreen); i <= std::max(id, m_currentIdScreen); ++i) ActivateNeighbour(i);
    for (const auto& screen : m_screens) screen->OnScroll();
    m_currentIdScreen = id;

    if (change.needTween) {
        _move = TweenMoveLocalX(GetNode(), FocusPosition(id), kMoveTime).WithEase(Ease::OutCubic);
        _move.OnComplete(*this, [this] { ComeToRest(); });
    } else {
        GetNode().SetLocalX(FocusPosition(id));
        for (const auto& screen : m_screens) screen->OnStay();
    }
}

void ScrollScreen::OpenStoreScreen() {
    ChangeScreen(kStoreId, {.needTween = true});
    m_bottomHud->SetSelectButton(m_currentIdScreen);
}

void ScrollScreen::JumpToMenuScreen() {
    // ChangeScreen returns at once during a slide begun on the tab bar, so that slide is ended
    // first.
    _move.CancelAndComplete();
    ChangeScreen(kMenuId);
    ComeToRest();
    m_bottomHud->SetSelectButton(kMenuId);
}

void ScrollScreen::ComeToRest() {
    _changeScreenByButton = false;
    for (int id = 0; id <= LastId(); ++id) {
        ScreenAt(id).OnStay();
        if (id != m_currentIdScreen) ScreenAt(id).SetScreenUnactive();
    }
}

void ScrollScreen::ActivateNeighbour(int id) {
    if (id != m_currentIdScreen) ScreenAt(id).SetScreenActive();
}

float ScrollScreen::FocusPosition(int id) const {
    return -ScreenAt(id).GetNode().LocalPosition().x;
}

// --- Swiping ---

void ScrollScreen::OnFrame() {
    if (!Scenes().IsUnfadeScene || _changeScreenByButton) return;
    if (!_enable) {
        // Whatever took the finger away must not leave the strip between two pages.
        if (!m_wasMouseUp) EndDrag(m_currentIdScreen);
        return;
    }

    m_timeFromLastSwipe += Time::Delta();
    const auto touches = Input::Touches();
    if (m_wasMouseUp) {
        if (!touches.empty() && CanStartDragAt(touches.front().position)) Press(touches.front().position);
    } else if (touches.empty()) {
        EndDrag(GetIdNearestScreen());
    } else {
        Hold(touches.front().position);
    }
}

bool ScrollScreen::CanStartDragAt(Vec2 finger) const {
    return !PointerRouter::SelectedButton() &&
           std::ranges::none_of(m_safeAreaObjects, [finger](const Ref<Node>& area) { return area->Contains(finger); });
}

void ScrollScreen::Press(Vec2 finger) {
    m_wasMouseUp = false;
    m_needFixedMouseShift = true;
    m_mousePositionStartDrag = finger.x;
    m_prevMouseMovePos = finger.x;
    m_timeFromLastSwipe = 0;
    // A tap that stays within the threshold leaves this at 0, so it can't be taken for a fling.
    m_lastSwipeMoveSpeedX = 0;

    // A strip that is caught on its way shows two pages.
    const bool wasMoving = static_cast<bool>(_move);
    _move.CancelAndComplete();
    if (wasMoving) StartScrolling();
}

void ScrollScreen::StartScrolling() {
    // A strip to the left of its focus shows the next page: with the focus at -1080 and the strip
    // at -1300 the offset is -220, so the page after the current one wakes.
    const float offset = GetNode().LocalPosition().x - FocusPosition(m_currentIdScreen);
    ActivateNeighbour(std::clamp(m_currentIdScreen + (offset < 0 ? 1 : -1), 0, LastId()));
    for (const auto& screen : m_screens) screen->OnScroll();
}

void ScrollScreen::Hold(Vec2 finger) {
    m_mouseShift = finger.x - m_mousePositionStartDrag;
    // The previous position stays at the press meanwhile, so the first move beyond the threshold
    // covers the whole way: pressed at 500 and now at 560, the strip moves by 60.
    if (m_needFixedMouseShift && std::abs(m_mouseShift) <= kSwipeThreshold) return;
    m_needFixedMouseShift = false;

    const float delta = finger.x - std::exchange(m_prevMouseMovePos, finger.x);
    // The speed is that of the latest move alone, so a finger that rests before it lifts makes no
    // fling. 20 pixels in 0.016 seconds give 1250.
    if (m_timeFromLastSwipe > 0) m_lastSwipeMoveSpeedX = std::abs(delta) / std::exchange(m_timeFromLastSwipe, 0);

    Node& strip = GetNode();
    // Pages further right need a smaller x, so the last page gives the lower bound.
    strip.SetLocalX(std::clamp(strip.LocalPosition().x + delta, FocusPosition(LastId()), FocusPosition(0)));
    StartScrolling();
    m_bottomHud->SetMarkerPosition(delta / Screen::Size().x);
}

void ScrollScreen::EndDrag(int id) {
    m_wasMouseUp = true;
    if (id == m_currentIdScreen && GetNode().LocalPosition().x == FocusPosition(id)) {
        ComeToRest();
    } else {
        ChangeScreen(id, {.needTween = true});
    }
    m_bottomHud->SetSelectButton(m_currentIdScreen);
}

int ScrollScreen::GetIdNearestScreen() const {
    const auto distance = [](const Ref<BaseScreen>& screen) { return std::abs(screen->GetNode().Position().x); };
    const int nearest = static_cast<int>(std::ranges::min_element(m_screens, {}, distance) - m_screens.begin());

    // A long drag has already made the neighbour the nearest page, and a further step would skip
    // it. On a screen 1080 wide, a quick -200 from page 1 still finds 1 and goes on to 2; a -700
    // finds 2 and stays there.
    const bool isShortFling =
        m_lastSwipeMoveSpeedX > kFlingSpeed && m_mouseShift != 0 && std::abs(m_mouseShift) < Screen::Size().x / 2;
    return isShortFling ? std::clamp(nearest + (m_mouseShift < 0 ? 1 : -1), 0, LastId()) : nearest;
}

}  // namespace lake
