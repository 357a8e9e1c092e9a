/*
 * Plays the game for a new player from visit to visit and records what was met, earned, spent and
 * what went wrong. PlayTo splits the way into visits with half a day between them, and each visit
 * moves on through Step, which makes one tap, runs a few frames and then calls Observe. The
 * findings gather in _met, from which WriteDiary prints a line after each completed visit and
 * StillToMeet works out what never turned up. Time is the game's own throughout, so long waits
 * need not take long.
 */
#include "campaign/Campaign.h"

#include <algorithm>
#include <ostream>

#include <fmt/format.h>
#include <malloc.h>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "core/settings/DataFile.h"
#include "drive/GameState.h"
#include "meta/building/BuildObjectManager.h"
#include "platform/base/Diagnostics.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "shop/offers/OfferKind.h"
#include "tutorial/TutorialController.h"

namespace lake {

namespace {

/// The seeds of a `Session` for a new player, without and with a server.
constexpr int kNewPlayerOffline = 0;
constexpr int kNewPlayer = 5;
constexpr int kLevelsInAVisit = 6;
constexpr int kVisitsToARestart = 5;
constexpr int kFirstLevelOfLingering = 40;
constexpr int kFramesInAStep = 3;

// In seconds of the game's time.
constexpr double kBetweenVisits = 12 * 3600;
/// With every retry that it may take.
constexpr double kLongestLevel = 3600;
/// The menu's prompts come when the rewards have landed, and pass by a player who is already on to the next level.
constexpr double kWatchingRewards = 5;
/// The sales come after hours of play, and this player is much quicker than a person.
constexpr double kLingering = 1800;

constexpr std::array kExpectedDialogs{DialogType::TipsRush,   DialogType::TipsRushAbout,   DialogType::BattlePass,
                                      DialogType::Tournament, DialogType::TournamentAbout, DialogType::BattlePassAbout,
                                      DialogType::Reward,     DialogType::GeneratorCoins,  DialogType::Offer,
                                      DialogType::Rate};

bool IsAtRestInMenu() {
    return ScreenName() == "menu" && Dialogs().CountDialogs() == 0;
}

// Blocks that malloc maps on their own are counted apart from the rest, so both fields are needed
// to include large ones.
double HeapInUse() {
    constexpr double kMegabyte = 1 << 20;
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

}  // namespace

// Multiplying by kKinds leaves the kind of player to the number that is added, so different seeds
// vary the play and not the kind.
Campaign::Campaign(const std::string& folder, int seed, std::ostream& diary, bool withServer)
    : _session(folder, seed * Session::kKinds + (withServer ? kNewPlayer : kNewPlayerOffline)),
      _diary(diary),
      _withServer(withServer) {
    // Has to come before the first start, which uses these options.
    _session.Options.entries.clear();
    Restart(0);
    // Taken once the game is running, so that the first start is not counted as growth.
    _met.heapAtStart = HeapInUse();
}

// The AutoPlayer is tied to the game it was made for, so every start makes a new one. It shares
// the session's dice, which keep rolling on across restarts.
void Campaign::Restart(double secondsAway) {
    _session.Start(secondsAway);
    _player.emplace(Game(), _session.Dice);
}

void Campaign::StayAway() {
    // The count is of visits already made, so the game starts afresh before visits 6, 11 and 16.
    // Before the others it only loses focus and gets it back after the same time away.
    if (_met.visits % kVisitsToARestart == 0) {
        ++_met.restarts;
        return Restart(kBetweenVisits);
    }
    Game().SetFocus(false);
    _session.Away(kBetweenVisits);
    Game().SetFocus(true);
}

bool Campaign::PlayTo(int level) {
    // With one level gained at a time, going from level 1 to 20 takes visits that end at 7, 13, 19
    // and 20. A visit that gets stuck ends the campaign at once, without a line in the diary.
    while (Profile().CurrentLevelId < level) {
        if (_met.visits > 0) StayAway();
        ++_met.visits;
        if (!Visit(std::min(level, Profile().CurrentLevelId + kLevelsInAVisit))) return false;
        WriteDiary();
    }
    return true;
}

bool Campaign::Visit(int lastLevel) {
    _player->LookAround();
    for (int level = Profile().CurrentLevelId; level < lastLevel; ++level) {
        if (!PlayUntil([level] { return Profile().CurrentLevelId > level; })) return false;
        // The level's number can rise while its dialogs are still open, so the menu has to come to
        // rest before the purse is noted and the next level begins.
        if (!PlayUntil(IsAtRestInMenu)) return false;
        Idle(kWatchingRewards);
        // The purse is measured in launches of the next level: 300 coins at a cost of 100 are 3.
        // The cast keeps the fraction.
        _met.purse.push_back(static_cast<double>(Profile().Coins()) /
                             Economy().GetLaunchCost(1, Profile().CurrentLevelId));
    }

    // The long wait is made only from level 40 on, and only until every kind of offer has been
    // seen.
    if (lastLevel >= kFirstLevelOfLingering && _met.offers.size() < kOfferKinds.size()) Idle(kLingering);
    return true;
}

void Campaign::Idle(double seconds) {
    // Observes once, after the wait, so a dialog that opens and closes within it is not noted.
    for (const double end = Time::Now() + seconds; Time::Now() < end;) _session.RunSlowFrame();
    Observe();
}

bool Campaign::PlayUntil(const std::function<bool()>& isThere) {
    const double end = Time::Now() + kLongestLevel;
    while (!isThere() && Time::Now() < end) Step();
    // Asked again because the loop also ends when the time is up, and the last step may just have
    // got there.
    if (isThere()) return true;
    LogError("Stuck in " + GameState().ToText());
    _met.faults.push_back(fmt::format("level {}: stuck in the {} with dialogs [{}]", Profile().CurrentLevelId,
                                      ScreenName(), fmt::join(OpenDialogs(), ", ")));
    return false;
}

void Campaign::Step() {
    const std::vector<std::string> dialogs = OpenDialogs();
    // The place and the coins are noted before the tap, since the tap may close the dialog that
    // caused the change. Going from 500 to 450 coins with no dialog open in the menu adds 50 to
    // what was spent under "menu".
    const std::string place = dialogs.empty() ? ScreenName() : dialogs.back();
    const int coins = Profile().Coins();
    if (const std::optional<Vec2> point = _player->NextTap()) Game().Tap(*point);
    for (int frame = 0; frame < kFramesInAStep; ++frame) _session.RunSlowFrame();
    if (const int change = Profile().Coins() - coins; change != 0) {
        (change > 0 ? _met.earned : _met.spent)[place] += std::abs(change);
        // Coins gained in the store mean that the player had run short and had to get more.
        if (change > 0 && place == NameOf(DialogType::Store)) ++_met.timesShort;
    }
    Observe();
}

void Campaign::Observe() {
    User& user = Profile();
    // Taken before the check for the loading screen, so that faults during loading are recorded
    // too.
    const Problems problems = TakeProblems();
    for (const auto* list : {&problems.asserts, &problems.missing}) {
        for (const std::string& problem : *list) {
            _met.faults.push_back(fmt::format("level {}: {}", user.CurrentLevelId, problem));
        }
    }
    if (ScreenName() == "loading") return;

    _met.mostCoins = std::max(_met.mostCoins, user.Coins());
    for (const std::string& dialog : OpenDialogs()) _met.dialogs.insert(dialog);
    if (const TutorialInfo* tutorial = Tutorials()->GetTutorialInfo(); tutorial && !tutorial->Name.empty()) {
        _met.tutorials.insert(tutorial->Name);
    }
    // An enabled offer alone is not enough: it counts as met only while its dialog is there to be
    // seen.
    if (const OfferInfo& offer = user.GetSpecialOfferInfos()._offerInfo;
        offer._enable && Dialogs().GetDialogByType(DialogType::Offer)) {
        _met.offers.insert(offer._name);
    }
    if (IsInLevel() && LevelBoard()->IsInPlay()) _met.levelFiles.insert(user.GetLevelXml());
    if (Dialogs().GetDialogByType(DialogType::LocationComplete) || IsAtRestInMenu()) {
        if (Main().BuildObjectsManager->LocationComplete()) _met.finishedLocations.insert(user.CurrentLocationId);
    }
}

void Campaign::WriteDiary() {
    const User& user = Profile();
    // Overwritten at every visit, so the last one stands as the end. The line is flushed at once
    // and so survives a later crash.
    _met.heapAtEnd = HeapInUse();
    _diary << fmt::format(
                  "day {:2}  level {:3}  location {}  tries {:3}  coins {:6}  stake {:4} x{}  short {:2}  "
                  "heap {:.1f} MB\n",
                  _met.Days(), user.CurrentLevelId, user.CurrentLocationId, user.CountLaunchGame, user.Coins(),
                  Economy().GetLaunchCost(1, user.CurrentLevelId), user.StartLevelCoeff(), _met.timesShort,
                  _met.heapAtEnd)
           << std::flush;
}

// Gives one line for each thing not met, such as "location 3"; an empty list means that everything
// expected turned up.
std::vector<std::string> Campaign::StillToMeet() const {
    std::vector<std::string> rest;
    const auto expect = [&rest](std::string_view kind, const auto& met, const auto& one) {
        if (!met.contains(one)) rest.push_back(fmt::format("{} {}", kind, one));
    };
    // Files and locations are numbered from 1, and the last number is included.
    for (int file = 1; file <= User::MaxCountLevelXml; ++file) expect("level file", _met.levelFiles, file);
    for (int place = 1; place <= User::MaxCountLocation; ++place) expect("location", _met.finishedLocations, place);
    const Json catalogue = LoadDataFile("data/tutorials.json");
    for (const Json& entry : catalogue["tutorials"].Items()) {
        const std::string name(entry["name"].AsString());
        // A lesson also retires with that of its twin card, and when the player has found it out alone.
        if (!Profile().IsHaveFlag(TutorialFlag(name))) expect("tutorial", _met.tutorials, name);
    }
    for (const OfferKind& offer : kOfferKinds) expect("offer", _met.offers, std::string(offer.name));
    for (const DialogType type : kExpectedDialogs) {
        // Only a tournament's chest comes in the reward dialog.
        const bool needsServer =
            type == DialogType::Tournament || type == DialogType::TournamentAbout || type == DialogType::Reward;
        // Without a server the three dialogs that need one are not asked for, so they do not count
        // as missing.
        if (_withServer || !needsServer) expect("dialog", _met.dialogs, std::string(NameOf(type)));
    }
    return rest;
}

}  // namespace lake
