/*
 * Turns a seed into a repeatable player and keeps one game going across restarts. The constructor
 * fills `Options` and may open a tournament server; `Start` must then come before `Away` or
 * `RunSlowFrame`, which use the driver it makes. Restarts share `Options`, `Dice` and the server's
 * time.
 */
#include "stress/Session.h"

#include <algorithm>

#include "core/Game.h"
#include "drive/Profiles.h"
#include "platform/Engine.h"
#include "platform/desktop/services/Clocks.h"
#include "tournament-server/TournamentServer.h"

namespace lake {

namespace {

// Level 29 is still in location 1, level 30 opens location 2, and level 246 gives 9 before the
// cap.
constexpr int kLevelsToALocation = 30;

}  // namespace

std::string StartingProfile(int level, Random& random) {
    if (level == 1) return {};
    UserSaveData profile;
    profile.startLevelCoeff = 1;
    profile.currentLevelId = level;
    profile.currentLevelXml = std::min(level, User::MaxCountLevelXml);
    profile.newLevelsAreOver = level > User::MaxCountLevelXml;
    if (profile.newLevelsAreOver) profile.RandomLevels = {random.Range(20, User::MaxCountLevelXml)};
    profile.currentLocationId = std::min(1 + level / kLevelsToALocation, User::MaxCountLocation);
    profile.coins = PickFrom(random, std::array{0, 900, 5000, 50'000});
    profile.stars = PickFrom(random, std::array{0, 3, 100});
    profile.countLaunchGame = random.Range(0, 20);
    profile.countRequestsInterstitial = random.Range(0, 5);
    profile.music = profile.sound = profile.vibration = true;
    for (int* stock :
         {&profile.undo, &profile.joker, &profile.startMagnet, &profile.startRocket, &profile.startShield}) {
        *stock = random.Range(0, 3);
    }
    for (const char* flag : {"was_shown_cut_scene", "tutorial_first_launch_game", "tutorial_firs_build",
                             "tutorial_build_hotel", "tutorial_generator_coins"}) {
        profile.flags.push_back({flag, std::string(kFlagTrue)});
    }
    return profile.ToJson();
}

Session::Session(const std::string& folder, int seed) : Dice(static_cast<std::uint64_t>(seed)) {
    const auto turn = static_cast<std::size_t>(seed);
    Options.dataFolder = folder + "/data";
    Options.extraContent = {folder + "/content"};
    // The order of draws is part of what a seed means: one more draw here changes the profile and
    // all later play.
    Options.language = PickFrom(Dice, std::array{"en", "de", "es", "fr", "ja", "pt", "ru"});
    Options.screenSize.y = Chance(Dice, 50) ? 1920 : 2400;
    Options.entries[std::string(UserSaveData::kStoreKey)] =
        StartingProfile(kStartingLevels[turn % kStartingLevels.size()], Dice);
    // Seed 3 gives 3 / 5 = 0, so no server; seed 8 gives 1, so the same level 55 with one.
    if (turn / kStartingLevels.size() % 2 == 0) return;

    // The clock reads this object's `_serverTime`, which is declared before `_server` and so
    // outlives it.
    _server = std::make_unique<TournamentServer>(TournamentServerOptions{
        .dataFolder = folder + "/server", .rivals = kHouseRivals, .clock = [this] { return _serverTime.load(); }});
    Options.serverUrl = _server->Url();
}

Session::~Session() = default;

void Session::Start(double secondsAway) {
    // Assigning the new driver alone would build it while the old one still ran.
    _driver.reset();
    if (secondsAway > 0) OpenServices(Options).manualClock->Advance(secondsAway);
    _serverTime += static_cast<std::int64_t>(secondsAway);
    Options.seed = Dice.NextSeed();
    _driver = std::make_unique<Driver>(Options);
    Options.entries.clear();
}

void Session::Away(double seconds) {
    _driver->Away(seconds);
    // A jump back moves only the game's clock. Fractions are dropped: 2.9 adds 2.
    _serverTime += static_cast<std::int64_t>(std::max(seconds, 0.0));
}

void Session::RunSlowFrame() const {
    _driver->Away(kSlowFrameTime);
    _driver->GetServices().http->WaitForReplies(1);
    Engine::Get().RunFrame(kSlowFrameTime);
}

}  // namespace lake
