/*
 * Handles the game with random gestures and looks for harm in between. A burst draws gestures by
 * weight, aims many of them at cards or buttons, and lets a varying number of frames pass after
 * each. The outer loop plays bursts in pairs, sometimes restarts the game between the two to
 * compare belongings, then searches for a lock-up and often plays sensibly for a while. Assertions
 * and missing things are gathered along the way, while a loss or a lock-up ends the run. The
 * choices come from the session's dice.
 */
#include "stress/RoughPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "drive/AutoPlayer.h"
#include "drive/BoardState.h"
#include "drive/GameState.h"
#include "platform/Engine.h"
#include "platform/base/Diagnostics.h"
#include "platform/base/Log.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "stress/LockUp.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialInfo.h"

namespace lake {

namespace {

using enum InputEvent::Kind;

constexpr int kFingers = 2;
// The buttons are looked up anew every sixth input, so a tap in between may go where a button has
// just been.
constexpr int kInputsBetweenLooks = 6;
constexpr int kShortestBurst = 20;
constexpr int kLongestBurst = 1000;

/// What a restart must keep. Whatever went into a level that hasn't begun comes back, so it counts as owned.
std::vector<int> Belongings() {
    const User& user = Profile();
    // Coins spent on boosters for a level not yet begun are added back: 400 coins and 100 spent
    // count as 500, before and after.
    std::vector<int> counts{user.CurrentLevelId, user.CurrentLocationId, user.Stars(),
                            user.Coins() + user.CostPurchasedBoosters()};
    for (const ItemViewType type : kStartBoosters) {
        counts.push_back(user.GetItemCountByType(type) + user.GetUnusedCountBooster(type));
    }
    return counts;
}

std::string FindLossInRestart(Session& session) {
    const std::vector<int> before = Belongings();
    LogInfo("Restart");
    session.Start();
    const std::vector<int> after = Belongings();
    // Compares pair by pair, and a count may grow but not shrink: 7 2 30 500 may become 7 2 30
    // 520, but not 7 2 29 520.
    if (std::ranges::equal(before, after, std::less_equal())) return {};
    return fmt::format("a restart made {} of {}", fmt::join(after, " "), fmt::join(before, " "));
}

void AddProblems(std::vector<std::string>& faults) {
    const auto add = [&faults](const std::string& fault) {
        // The same message can turn up after many bursts, and is listed once.
        if (!Utility::Contains(faults, fault)) faults.push_back(fault);
    };
    const Problems problems = TakeProblems();
    for (const std::string& message : problems.asserts) add("assertion: " + message);
    for (const std::string& what : problems.missing) add("missing: " + what);
}

}  // namespace

void RoughPlayer::Burst(int inputs) {
    // The chance in percent that no frame is run after an input, drawn once for a burst. At 95
    // nearly all of its inputs follow each other directly.
    _haste = PickFrom(_dice, std::array{30, 60, 80, 95});
    for (int input = 0; input < inputs; ++input) {
        if (input % kInputsBetweenLooks == 0) _buttons = ReachableButtons();
        Act();
        NotePlace();
        Pause();
    }
    // Lifts both fingers wherever they are, so that none left down by a stray touch disturbs what
    // comes next.
    for (int finger = 0; finger < kFingers; ++finger) _session.Game().Touch(TouchUp, finger, Anywhere());
}

/// Leaves a trail in the log, for whoever has to find out how it got there.
void RoughPlayer::NotePlace() {
    const TutorialInfo* tutorial = Tutorials()->GetTutorialInfo();
    const std::string place =
        fmt::format("{} [{}] {}", ScreenName(), fmt::join(OpenDialogs(), " "), tutorial ? tutorial->Name : "");
    if (std::exchange(_place, place) != place) LogInfo(fmt::format("Frame {}: {}", Time::FrameCount(), place));
}

void RoughPlayer::Act() {
    // The shares add up to 1000, the range of the draw below; a change to one has to be made up
    // for in another, or some draws would find no gesture.
    static constexpr std::array<std::pair<int, void (RoughPlayer::*)()>, 10> kShares{{
        {460, &RoughPlayer::Tap},
        {200, &RoughPlayer::SensibleTap},
        {100, &RoughPlayer::DoubleTap},
        {70, &RoughPlayer::Drag},
        {25, &RoughPlayer::Pinch},
        {50, &RoughPlayer::StrayFinger},
        {20, &RoughPlayer::Wheel},
        {55, &RoughPlayer::Type},
        {15, &RoughPlayer::LoseFocus},
        {5, &RoughPlayer::JumpClock},
    }};
    int draw = _dice.Range(0, 1000);
    for (const auto& [share, gesture] : kShares) {
        // A draw of 700 becomes 240 after the first share, 40 after the second and -60 after the
        // third, which picks the double tap.
        draw -= share;
        if (draw < 0) return (this->*gesture)();
    }
}

void RoughPlayer::Pause() {
    if (Chance(_dice, _haste)) return;
    if (Chance(_dice, 30)) return _session.Game().RunFrame();
    for (int frames = _dice.Range(1, 5); frames > 0; --frames) _session.RunSlowFrame();
}

Vec2 RoughPlayer::Anywhere() {
    // A drag may leave the window.
    const Vec2 reach = Screen::Size() * 0.52f;
    return {_dice.Range(-reach.x, reach.x), _dice.Range(-reach.y, reach.y)};
}

Vec2 RoughPlayer::Target() {
    if (IsInLevel() && Chance(_dice, 50)) {
        const CardList& cards = LevelBoard()->AllCards();
        if (cards.empty() || Chance(_dice, 20)) return DrawPoint();
        // An empty place in the list falls through to the buttons below.
        if (const Ref<Card>& card = PickFrom(_dice, cards)) return TapPointOf(*card);
    }
    return _buttons.empty() || Chance(_dice, 35) ? Anywhere() : PickFrom(_dice, _buttons).point;
}

void RoughPlayer::Tap() {
    _session.Game().Tap(Target());
}

void RoughPlayer::SensibleTap() {
    // Asks a new player each time, so nothing is remembered from one tap to the next. Without a
    // sensible move it is a tap like the others.
    const std::optional<Vec2> point = AutoPlayer(_session.Game()).ChooseTap();
    _session.Game().Tap(point ? *point : Target());
}

void RoughPlayer::DoubleTap() {
    const Vec2 point = Target();
    _session.Game().Tap(point);
    _session.Game().Tap(point);
}

void RoughPlayer::Drag() {
    const Vec2 from = Target();
    const Vec2 to = Anywhere();
    _session.Game().Drag(from, to, static_cast<float>(_dice.Range(1, 5)) * Driver::kFrameTime);
}

void RoughPlayer::Pinch() {
    Driver& game = _session.Game();
    game.Touch(TouchDown, 0, Target());
    game.Touch(TouchDown, 1, Target());
    // The parity picks the finger, so the two take turns: three moves go to fingers 1, 0 and 1.
    for (int moves = _dice.Range(0, 4); moves > 0; --moves) game.Touch(TouchMove, moves % 2, Anywhere());
    // Either finger may lift first, and the remaining one is then `1 - first`.
    const int first = _dice.Range(0, 2);
    game.Touch(TouchUp, first, Target());
    game.Touch(TouchUp, 1 - first, Target());
}

/// A finger that stays down through the inputs that follow, or lifts at last.
void RoughPlayer::StrayFinger() {
    const InputEvent::Kind kind = PickFrom(_dice, std::array{TouchDown, TouchMove, TouchUp, TouchUp, TouchUp, TouchUp});
    _session.Game().Touch(kind, Chance(_dice, 50) ? 0 : 1, Target());
}

void RoughPlayer::Wheel() {
    // Goes straight into the input queue instead of through the driver, so a frame is run here as
    // well.
    Input::Get().Push({.kind = InputEvent::Kind::Wheel, .position = Anywhere(), .wheel = _dice.Range(-20.f, 20.f)});
    _session.Game().RunFrame();
}

void RoughPlayer::Type() {
    // Among them are markup, format placeholders, separators, bytes that aren't valid UTF-8 and a
    // number too large for 64 bits.
    static constexpr std::array kTexts{"a",
                                       "Ann Lee",
                                       " ",
                                       "Боря",
                                       "湖",
                                       "<b>",
                                       "{0}",
                                       "|\"",
                                       "%s&x=1",
                                       "\n\t",
                                       "-7",
                                       "\xff\xc3",
                                       "999999999999999999999"};
    if (Chance(_dice, 50)) return _session.Game().Type(PickFrom(_dice, kTexts));
    _session.Game().PressKey(AnyKey(_dice));
}

void RoughPlayer::LoseFocus() {
    // Half the time a finger goes down first, so that focus is lost in the middle of a touch.
    if (Chance(_dice, 50)) _session.Game().Touch(TouchDown, 0, Target());
    _session.Game().SetFocus(false);
    _session.Away(_dice.Range(0.f, 5.f));
    _session.Game().SetFocus(true);
}

/// In the background, or in focus as when the machine sleeps.
void RoughPlayer::JumpClock() {
    constexpr double kHour = 3600;
    // In hours, from 30 back to 340 ahead, which is a little over 14 days; 0.5 gives 1800 s. One
    // hour is listed twice and so comes up twice as often.
    const double seconds = PickFrom(_dice, std::array{-30.0, 0.1, 0.5, 1.0, 1.0, 3.0, 13.0, 61.0, 340.0}) * kHour;
    // A clock set back never counts as sleep. When asleep, focus is kept and the game is told of
    // the skipped time by the signal; otherwise it notices by itself on its return.
    const bool isAsleep = seconds > 0 && Chance(_dice, 30);
    _session.Game().SetFocus(isAsleep);
    _session.Away(seconds);
    if (isAsleep) Engine::Get().TimeSkipped.Emit(seconds);
    _session.Game().SetFocus(true);
}

Key AnyKey(Random& dice) {
    // Casts a number up to that of `Key::Copy`, so a key declared after it would not be drawn.
    return static_cast<Key>(dice.Range(0, static_cast<int>(Key::Copy) + 1));
}

Outcome HandleRoughly(Session& session, int inputs) {
    Outcome outcome;
    // Can be made before the game starts and outlive restarts, because its methods ask the session
    // for the driver at each use.
    RoughPlayer player(session);
    std::string fault;
    session.Start();
    while (fault.empty() && outcome.count < inputs) {
        // A restart falls in the middle of a burst, wherever the game then stands.
        for (int part = 0; part < 2 && fault.empty(); ++part) {
            // Half of the draw, but no more than is left: a draw of 600 gives 300, or 90 when 90
            // remain. With nothing left the burst merely lifts the fingers.
            const int burst = std::min(session.Dice.Range(kShortestBurst, kLongestBurst) / 2, inputs - outcome.count);
            player.Burst(burst);
            outcome.count += burst;
            AddProblems(outcome.faults);
            // Not after the second part, so that a restarted game is always handled roughly once
            // more, unless the inputs are used up.
            if (part == 0 && Chance(session.Dice, 30)) fault = FindLossInRestart(session);
        }
        if (fault.empty()) fault = FindLockUp(session);
        // Random taps seldom win or build, which is when the most is going on at once.
        if (fault.empty() && outcome.count < inputs && Chance(session.Dice, 70)) PlaySensibly(session);
        // Takes in what the search and the sensible play have raised, so it isn't left for the
        // next burst.
        AddProblems(outcome.faults);
    }
    if (!fault.empty()) outcome.faults.push_back(fault);
    return outcome;
}

}  // namespace lake
