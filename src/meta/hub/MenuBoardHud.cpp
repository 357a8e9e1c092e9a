/*
 * Slides the parts of the menu HUD and its game buttons in and out, and switches the dark
 * backdrop. Showing moves the pieces in one after another, then runs the caller's callback and
 * ShowHudCompleted, which starts the level's rewards. _hudShown tells which way the HUD last went
 * and _stayHud whether it has come to rest; other code reads both to decide if taps count. The end
 * of a whole move is timed by one delayed call, so its length must match the latest delay used by
 * the pieces.
 */
#include "core/Game.h"
#include "devtools/BuildTester.h"
#include "meta/hub/MenuBoard.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

// When each piece of the HUD starts to slide in.
constexpr float kBottomHudDelay = 0.2f;
constexpr float kIconColumnsDelay = 0.3f;
constexpr float kTopHudDelay = 0.4f;
constexpr float kGameButtonsDelay = 0.5f;

constexpr float kHideStagger = 0.2f;

float SlideTime() {
    return Settings().HideShowMenuHudTime;
}

}  // namespace

void MenuBoard::ShowHud(const ShowHudOptions& options) {
    _hudShown = true;
    _stayHud = false;
    if (IsTipsRushIconIdle()) SceneBoard()->SetLayersBlocked(true);
    LoadTutorialQueue();
    InitIcons(false);

    const Rect screen = Screen::Bounds();
    for (Node* piece : {&*_menuBottomHud, &*_iconLeftHud, &*_iconRightHud, &*_menuTopHud}) piece->SetActive(true);
    RecalculatePositionsIconsHudDependingOnFilling(false);
    // The top bar starts a full height above the screen: with the edge at 640 and a height of 120
    // it is placed at 760, then slides to 640 less the safe area shift.
    _menuTopHud.PlaceAt(screen.max.y + _menuTopHud->Size().y);

    const float delay = options.delay;
    // The target is half a height inside the edge: with the bottom at -640 and a height of 200 the
    // piece rests at -540.
    _menuBottomHud.SlideTo(screen.min.y + _menuBottomHud->Size().y / 2, Ease::OutCubic, delay + kBottomHudDelay);
    _iconLeftHud.SlideTo(screen.min.x + _iconLeftHud->Size().x / 2, Ease::OutCubic, delay + kIconColumnsDelay);
    _iconRightHud.SlideTo(screen.max.x - _iconRightHud->Size().x / 2, Ease::OutCubic, delay + kIconColumnsDelay);
    _menuTopHud.SlideTo(screen.max.y - Main().SafeAreaHudShift(), Ease::InCubic, delay + kTopHudDelay);

    const bool withGameButtons =
        options.needCheckShowGameButton ? NextTutorialWantsGameButtons() : options.needShowGameButton;
    if (withGameButtons) ShowGameButtons(delay + kGameButtonsDelay);

    // The last piece to start sets the end. With no extra delay and a slide of 0.3 s, completion
    // comes after 0.8 s with game buttons and after 0.7 s without them.
    const float lastDelay = withGameButtons ? kGameButtonsDelay : kTopHudDelay;
    DelayedCall(*this, delay + lastDelay + SlideTime(), [this, onCompleted = options.onCompleted] {
        // The caller's callback runs while _stayHud is still false, so taps are not yet answered
        // during it.
        onCompleted();
        ShowHudCompleted();
    });
}

void MenuBoard::ShowHudCompleted() {
    _stayHud = true;
    // A waiting tutorial or completion dialog keeps the scene blocked.
    if (_tutorialInfos.empty() && !_dialogCompletedWillBeShown) SceneBoard()->SetLayersBlocked(false);
    // The count must come before the first launch, which uses it to place the item in the row.
    CalculateCountItemsWillBeFlying();
    TryStartFlyingItem();
    // This covers the case where nothing was due to fly; with an item in the air it returns at
    // once and the landing calls it again.
    CheckAllItemsFlyingCompleted();
    Main().GetBuildTester().OnHudShown();
}

void MenuBoard::HideMenuInterface(const Callback<>& onComplete, bool smoothly) {
    _hudShown = false;
    _stayHud = false;
    MoveHudOut(smoothly, kHideStagger);

    const auto finish = [this, onComplete] {
        // The HUD counts as at rest before the callback runs, but with _hudShown false taps stay
        // refused.
        _stayHud = true;
        onComplete();
    };
    if (smoothly) {
        // The game buttons leave last, two staggers after the top bar, so the wait is 0.4 s plus
        // one slide.
        DelayedCall(*this, 2 * kHideStagger + SlideTime(), finish);
    } else {
        finish();
    }
}

void MenuBoard::MoveHudOut(bool smoothly, float stagger) {
    const Rect screen = Screen::Bounds();
    _menuTopHud.MoveOut(screen.max.y + _menuTopHud->Size().y, Ease::InCubic, 0, smoothly);
    _iconLeftHud.MoveOut(screen.min.x - _iconLeftHud->Size().x / 2, Ease::OutCubic, 0, smoothly);
    // By half its height, not its width: a column is taller than it is wide, so it clears the edge whatever it holds.
    _iconRightHud.MoveOut(screen.max.x + _iconRightHud->Size().y / 2, Ease::OutCubic, 0, smoothly);
    _menuBottomHud.MoveOut(screen.min.y - _menuBottomHud->Size().y / 2, Ease::InCubic, stagger, smoothly);
    MoveGameButtonsOut(smoothly, 2 * stagger);
}

void MenuBoard::ShowGameButtons(float delay, const Callback<>& onComplete) {
    _gameButtonsShown = true;
    _playSlide->SetActive(true);
    // The build and next-location buttons rest at the same spot, so one of them has to be chosen
    // before both slide in.
    ChooseBuildOrNextLocationButton();

    _playSlide.SlideTo(_playButtonStartPos.x, Ease::OutCubic, delay);
    _buildSlide.PlaceAt(Screen::Size().x);
    _buildSlide.SlideTo(_buildButtonStartPos.x, Ease::OutCubic, delay);
    // A requested swap waits until the slide has ended, and the flag is cleared so that it happens
    // once.
    _nextLocationSlide.SlideTo(_buildButtonStartPos.x, Ease::OutCubic, delay).OnComplete(*this, [this] {
        if (std::exchange(NeedShowLocationCompleteButton, false)) ReplaceBuildByNextLocationButton();
    });
    DelayedCall(*this, delay + SlideTime(), onComplete);
}

void MenuBoard::ChooseBuildOrNextLocationButton() {
    // The flag works for one showing: the build button comes back even though the location is
    // complete, and the next call decides by the location's state again.
    const bool justReplayed = std::exchange(AfterFinalBuildAction, false);
    const bool showsNextLocation = !justReplayed && IsLocationComplete() && IsLocationRewardCollected();
    _nextLocationSlide->SetActive(showsNextLocation);
    _buildSlide->SetActive(!showsNextLocation);
    _buttonBuildingAnim->Play("build_stay");
    CheckNeedShowNexLocButton();
}

void MenuBoard::HideGameButtons(bool smoothly, float delay, const Callback<>& onCompleted) {
    MoveGameButtonsOut(smoothly, delay);
    if (smoothly) {
        DelayedCall(*this, delay + SlideTime(), onCompleted);
    } else {
        onCompleted();
    }
}

void MenuBoard::MoveGameButtonsOut(bool smoothly, float delay) {
    _gameButtonsShown = false;
    const float width = Screen::Size().x;
    _playSlide.MoveOut(-width, Ease::InCubic, delay, smoothly);
    _buildSlide.MoveOut(width, Ease::InCubic, delay, smoothly);
    _nextLocationSlide.MoveOut(width, Ease::InCubic, delay, smoothly);
    // Sliding buttons must stay active to be seen leaving; only the immediate way switches them
    // off here.
    if (smoothly) return;
    for (Node* button : {&*_playSlide, &*_buildSlide, &*_nextLocationSlide}) button->SetActive(false);
}

void MenuBoard::SetBackFadeActive(bool isActive, float time, float delay) {
    Node& backFade = _backFadeCG->GetNode();
    // A fade-out still under way would otherwise end by deactivating a backdrop that has just been
    // switched on.
    CancelTweens(backFade);
    if (isActive) {
        backFade.SetActive(true);
        // Switching on is immediate; time and delay apply only to the fade-out.
        _backFadeCG->Alpha = Settings().BackFade;
        return;
    }
    TweenAlpha(*_backFadeCG, 0, time).After(delay).OnComplete(backFade, [&backFade] { backFade.SetActive(false); });
}

}  // namespace lake
