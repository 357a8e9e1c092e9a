/*
 * Plays through the game twice, first from the given options and then as a seasoned player, and
 * looks once at each screen it meets. A look notes overflowing texts and reported problems, and
 * saves a picture if a folder was given. Faults are gathered in the report instead of stopping the
 * tour, and dialog types that were not looked at are added at the end. The tournament server is
 * the tour's own, with a separate clock that has to be moved along with the game's.
 */
#include "gallery/Tour.h"

#include <atomic>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "core/Game.h"
#include "drive/AutoPlayer.h"
#include "drive/GameState.h"
#include "drive/Profiles.h"
#include "drive/ScreenState.h"
#include "levelflow/end/ShowInterstitialCompletedDialog.h"
#include "live/tournament/screens/TournamentAboutDialog.h"
#include "live/tournament/screens/TournamentTexts.h"
#include "platform/base/Diagnostics.h"
#include "tournament-server/TournamentServer.h"

namespace lake {

namespace {

/// Seconds for a screen's entrance to play out.
constexpr double kSettleTime = 2.5;
// Settling time for the Win dialog, in place of `kSettleTime`.
constexpr double kCountUpTime = 9;
/// Seconds of the game's time that one leg of the tour may take.
constexpr double kPatience = 900;
constexpr int kDay = 24 * 60 * 60;
/// Where the seasoned player stands: past every feature's first level.
constexpr int kSeasonedLevel = 55;

/// A player for whom every feature is open, and every event and offer about to begin.
UserSaveData SeasonedPlayer() {
    UserSaveData profile = ProfileAtLevel(kSeasonedLevel);
    // Undoes what ProfileAtLevel set to hold offers and events back.
    profile.specialOfferInfos = {};
    profile.tipsRushInfo = {};
    profile.battlePassInfo = {};
    profile.coins = 12'450;
    profile.joker = profile.undo = profile.startRocket = 2;
    return profile;
}

class Tour {
public:
    Tour(DriverOptions options, std::string pictureFolder)
        : _options(std::move(options)),
          _pictureFolder(std::move(pictureFolder)),
          _server({.dataFolder = _options.dataFolder + "/server", .clock = [this] { return _serverTime.load(); }}) {
        // The address is known only once the server exists, and must be set before the first game
        // starts.
        _options.serverUrl = _server.Url();
    }

    TourReport Run() {
        _game.emplace(_options);
        PlayUntil("the first levels", [] { return Profile().CurrentLevelId == 4; });

        // The game ends before PutProfile, which opens services on the same data folder. The new
        // entry then replaces the profile that the first game left in the store.
        _game.reset();
        PutProfile(_options, SeasonedPlayer());
        _game.emplace(_options);
        // Winning level 55 moves the player on to 56.
        PlayUntil("a won level", [] { return Profile().CurrentLevelId == kSeasonedLevel + 1; });
        VisitPages();
        VisitDialogs();
        VisitLevel();
        ClaimTournament();
        Profile().IncStarsCount(100, true);
        PlayUntil("the second location", [] { return Profile().CurrentLocationId == 2; });
        _game.reset();

        for (const std::string_view name : kDialogTypeNames) {
            // Dialogs are recorded in `_seen` under their type names. Names passed to Look by hand
            // share that set, so one equal to a type name would count that dialog as reached.
            if (name.empty() || name == NameOf(DialogType::None) || _seen.contains(std::string(name))) continue;
            _report.faults.push_back(fmt::format("{} was not reached", name));
        }
        return _report;
    }

private:
    /// Once for each name.
    void Look(const std::string& name, double settleTime = kSettleTime) {
        // A repeated name costs no time and takes no problems; those wait for the next new screen
        // and are put under its name.
        if (!_seen.insert(name).second) return;
        _game->Wait(settleTime);
        ++_report.screens;
        // The counter was raised just before, so the third screen, if named "Win", is saved as
        // `03_Win.png`.
        if (!_pictureFolder.empty()) _game->Shot(fmt::format("{}/{:02}_{}.png", _pictureFolder, _report.screens, name));

        const auto fault = [&](const std::string& what) { _report.faults.push_back(name + ": " + what); };
        for (const VisibleText& text : VisibleTexts()) {
            if (!text.fits) fault(fmt::format("\"{}\" overflows {}", text.text, text.path));
        }
        const Problems problems = TakeProblems();
        for (const std::string& missing : problems.missing) fault("missing " + missing);
        for (const std::string& message : problems.asserts) fault("asserted " + message);
    }

    /// At the newest dialog, and at a tutorial again whenever its words change.
    void LookAtDialog() {
        const std::vector<std::string> dialogs = OpenDialogs();
        if (dialogs.empty()) return;
        // The list runs from oldest to newest, so the last one is the newest.
        Look(dialogs.back(), dialogs.back() == NameOf(DialogType::Win) ? kCountUpTime : kSettleTime);

        const std::size_t spokenBefore = _spoken.size();
        for (const VisibleText& text : VisibleTexts()) {
            if (text.path.find("/Tutorial/") != std::string::npos) _spoken.insert(text.text);
        }
        // Numbered by how many different texts have been met. If two new ones appear together
        // after the second, there is a single look, named Tutorial4.
        if (_spoken.size() > spokenBefore) Look(fmt::format("Tutorial{}", _spoken.size()), 1);
    }

    /// Plays on until that holds and the menu is at rest, looking at whatever opens on the way.
    void PlayUntil(std::string_view goal, const std::function<bool()>& isReached) {
        // Asking this has effects: it looks at an open dialog, which may run the game on for
        // seconds. It is asked even when the goal already holds, so dialogs on the way aren't
        // missed.
        const auto isDone = [&] {
            LookAtDialog();
            return isReached() && OpenDialogs().empty() && !ReachableButtons("Root/ButtonPlay").empty();
        };
        // A dialog may still be on its way when the menu first looks idle.
        for (int pass = 0; pass < 3; ++pass) {
            // Each pass is followed by five seconds of play, in which a late dialog can open for
            // the next pass to deal with. When stuck, only this leg is given up; Run carries on.
            if (!AutoPlayer(*_game).PlayUntil(isDone, kPatience)) {
                _report.faults.push_back(fmt::format("stuck on the way to {}", goal));
                return;
            }
            _game->Wait(2 * kSettleTime);
        }
    }

    void Tap(std::string_view button) {
        // A failed tap becomes a fault, and the wait follows all the same.
        if (const std::string error = _game->TryTap(button); !error.empty()) _report.faults.push_back(error);
        _game->Wait(kSettleTime);
    }

    void VisitPages() {
        for (const std::string page : {"Store", "Map", "Options", "Home"}) {
            Tap("Tab" + page);
            // Tap has already let the page settle, hence no further wait. Home comes last, so the
            // tour goes on from there.
            Look(page + "Page", 0);
        }
    }

    void VisitDialogs() {
        using enum DialogType;
        for (const DialogType type :
             {GeneratorCoins, Store, NotEnoughStars, BoostersAbout, ComingSoon, Rate, MoreGames, TipsRush,
              TipsRushLockChain, TipsRushAbout, BattlePass, BattlePassAbout, Tournament, ChangeName, Cheater}) {
            // Opened directly, without meeting the game's own conditions for them.
            Dialogs().StartDialog(type);
            LookAndClose();
        }
        Dialogs().StartInfoDialog(TournamentTexts::kNothingToShow);
        LookAndClose();
        TournamentAboutDialog::Create(TournamentTexts::kRules)->Show();
        LookAndClose();
        Dialogs().StartDialog<ShowInterstitialCompletedDialog>(ShowInterstitialCompleted)->Init("game_board");
        LookAndClose();
    }

    void LookAndClose() {
        // A dialog must be open when this is called. All active ones are then hidden, including
        // any that the game opened itself.
        Look(OpenDialogs().back(), 1.2);
        for (Dialog* dialog : Dialogs().ActiveDialogs()) dialog->Hide();
        _game->Wait(kSettleTime);
    }

    void VisitLevel() {
        Tap("Root/ButtonPlay");
        Look("LevelStartWithBoosters", 0);
        Tap("LevelStart/Body/ButtonPlay");
        _game->Wait(kSettleTime);
        // An interstitial may come first; it closes itself, and leaves its notice.
        std::ignore =
            AutoPlayer(*_game).PlayUntil([] { return !ReachableButtons("ButtonOptions").empty(); }, kPatience);
        Look("Level");
        // The result of the play above is dropped; if the options button never came, this tap
        // records the fault.
        Tap("ButtonOptions");
        Look("LevelOptions", 0);
        Tap("ButtonExit");
        LookAtDialog();
        // With a goal that always holds, this waits only for the menu to be at rest.
        PlayUntil("the menu", [] { return true; });
    }

    void ClaimTournament() {
        // The day passes while the game is out of focus, without a frame. Both clocks must move by
        // the same 86,400 seconds, or the game and the server would disagree on the time.
        _game->SetFocus(false);
        _game->Away(kDay);
        _serverTime += kDay;
        _game->SetFocus(true);
        _game->Wait(kSettleTime);
        // The side icons say that the tournament is over.
        Look("HomeTournamentOver", 0);
        Tap("DailyButton");
        Look("TournamentEnded", 0);
        Tap("PlayButton");
        PlayUntil("the tournament's prize", [] { return true; });
    }

    DriverOptions _options;
    std::string _pictureFolder;
    // Atomic, so the server's clock can be read from another thread while ClaimTournament moves
    // it.
    std::atomic<std::int64_t> _serverTime = 1'800'000'000;
    // Its place matters: after the options and the time that it reads, and before `_game`, so that
    // the game is destroyed while the server still exists.
    TournamentServer _server;
    std::optional<Driver> _game;
    std::set<std::string> _seen;
    std::set<std::string> _spoken;
    TourReport _report;
};

}  // namespace

// The tour changes its own copy of the options. An empty folder name means no pictures.
TourReport TourScreens(const DriverOptions& options, const std::string& pictureFolder) {
    return Tour(options, pictureFolder).Run();
}

}  // namespace lake
