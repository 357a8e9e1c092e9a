/*
 * Leads the game towards a goal by repeated taps and gives up when nothing changes for too long.
 * The search for a lock-up does this three times in a row, to the menu, the map and a level, each
 * from where the one before ended, and describes the first goal that it fails to reach. Sensible
 * play uses the same loop with a time limit or a nearly cleared board as its goal. Time is the
 * game's, so it passes as frames are run.
 */
#include "stress/LockUp.h"

#include <functional>
#include <utility>

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "drive/AutoPlayer.h"
#include "drive/GameState.h"
#include "drive/ScreenState.h"
#include "meta/carousel/BaseScreen.h"
#include "meta/carousel/ScrollScreen.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "stress/Session.h"
#include "tutorial/TutorialController.h"

namespace lake {

namespace {

// In seconds of the game's time.
constexpr double kLongestStandstill = 40;
constexpr double kLongestWay = 900;
constexpr int kLongestSensiblePlay = 150;

using Choice = std::function<std::optional<Vec2>()>;

std::optional<Vec2> PointOf(std::string_view pathEnd) {
    const std::vector<ReachableButton> buttons = ReachableButtons(pathEnd);
    return buttons.empty() ? std::nullopt : std::optional(buttons.front().point);
}

/// Changes with every step that leads anywhere.
std::string Situation() {
    const GameBoard* board = IsInLevel() ? LevelBoard().Get() : nullptr;
    // The tutorial step counts by its address, and -1 stands for no level, which keeps that apart
    // from a board with 0 cards left.
    return fmt::format("{} {} {} {} {} {}", fmt::join(OpenDialogs(), " "), Profile().Coins(), Profile().Stars(),
                       fmt::ptr(Tutorials()->CurrentStep()), board ? board->GetCountValidCard() : -1,
                       board ? board->GetCountCardInDeck() : -1);
}

bool TapUntil(Session& session, const Choice& choose, const std::function<bool()>& isThere) {
    const double start = Time::Now();
    double lastChange = start;
    for (std::string situation; !isThere();) {
        // The empty text at the start differs from any situation, so the first pass counts as a
        // change.
        if (const std::string now = Situation(); std::exchange(situation, now) != now) lastChange = Time::Now();
        // Two limits: 40 s without a change, and 900 s in all. A game that circles between two
        // dialogs keeps changing, and is caught by the second.
        if (Time::Now() - lastChange > kLongestStandstill || Time::Now() - start > kLongestWay) return false;
        // Without a point to tap the frames still run, so that animations and loading can go on.
        if (const std::optional<Vec2> point = choose()) session.Game().Tap(*point);
        for (int frame = 0; frame < 3; ++frame) session.RunSlowFrame();
    }
    return true;
}

bool IsLevelUnderWay() {
    return IsInLevel() && LevelBoard()->IsInPlay() && LevelBoard()->GetDeck().WasShownDeck();
}

bool IsOnMap() {
    return Carousel()->CurrentScreen() == TypeScreen::LOCATION;
}

std::string Stuck(std::string_view goal) {
    const std::string state = GameState().ToText();
    LogError("Stuck in " + state);
    return fmt::format("lock-up: no way {} from the {} with dialogs [{}]", goal, ScreenName(),
                       fmt::join(OpenDialogs(), ", "));
}

}  // namespace

std::string FindLockUp(Session& session) {
    const AutoPlayer player(session.Game(), {.skipsStory = true, .builds = false});
    // A level is played to its end, since the exit would hide a board that has stopped answering.
    const Choice towardsMenu = [&player] {
        // When the level's start dialog is alone on screen it is closed, because the way leads to
        // the menu and not into another level.
        return OpenDialogs() == std::vector<std::string>{"LevelStart"} ? PointOf("ButtonClose") : player.ChooseTap();
    };
    const Choice towardsMap = [&towardsMenu] {
        // The tab is tapped once no level and no dialog is in the way; until then the steps are
        // those towards the menu.
        return IsInLevel() || Dialogs().CountDialogs() > 0 ? towardsMenu() : PointOf("TabMap");
    };
    const Choice towardsLevel = [&player] { return player.ChooseTap(); };

    if (!TapUntil(session, towardsMenu, [] { return ScreenName() == "menu"; })) return Stuck("to the menu");
    if (!TapUntil(session, towardsMap, IsOnMap)) return Stuck("to the map");
    if (!TapUntil(session, towardsLevel, IsLevelUnderWay)) return Stuck("into a level");
    return {};
}

void PlaySensibly(Session& session) {
    const AutoPlayer player(session.Game());
    const double end = Time::Now() + session.Dice.Range(0, kLongestSensiblePlay);
    const bool stopsAtLastCard = Chance(session.Dice, 30);
    const auto isOver = [&] {
        // Time may run out anywhere, but the card count is read only with a level under way, as
        // there is no board to ask elsewhere.
        return Time::Now() >= end || (stopsAtLastCard && IsLevelUnderWay() && LevelBoard()->GetCountValidCard() <= 1);
    };
    // The answer is dropped: a standstill merely ends the play here.
    TapUntil(
        session, [&player] { return player.ChooseTap(); }, isOver);
}

}  // namespace lake
