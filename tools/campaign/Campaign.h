#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "campaign/Spender.h"
#include "stress/Session.h"

namespace lake {

/// What a campaign has met so far.
struct Chronicle {
    std::set<std::string> tutorials;
    std::set<std::string> dialogs;
    std::set<std::string> offers;
    std::set<int> levelFiles;
    std::set<int> finishedLocations;
    int visits = 0;
    int restarts = 0;
    /// How often the player had to take a pack from the store to go on.
    int timesShort = 0;
    int mostCoins = 0;
    /// The purse after each won level, in stakes of the next level at the lowest bet.
    std::vector<double> purse;
    /// In use, in megabytes.
    double heapAtStart = 0;
    double heapAtEnd = 0;
    /// Coins, by the dialog or screen that was on top.
    std::map<std::string, int> earned;
    std::map<std::string, int> spent;
    /// Lock-ups, soft assertions and missing resources.
    std::vector<std::string> faults;

    /// The player comes twice a day.
    [[nodiscard]] int Days() const { return (visits + 1) / 2; }
};

/// One player's game from an empty data folder, with or without a tournament server: two visits a day, a few levels
/// in each, and now and then the game closed in between. The seed chooses the deals, the language and the screen.
class Campaign {
public:
    /// A line about each visit goes to `diary`.
    Campaign(const std::string& folder, int seed, std::ostream& diary, bool withServer = true);

    /// Until the menu is at that level or beyond. False when the player got stuck.
    bool PlayTo(int level);
    /// The level files, locations, tutorials, offers and events that a whole campaign meets and this one hasn't.
    [[nodiscard]] std::vector<std::string> StillToMeet() const;

    [[nodiscard]] const Chronicle& Met() const { return _met; }
    [[nodiscard]] Driver& Game() const { return _session.Game(); }

private:
    void Restart(double secondsAway);
    void StayAway();
    bool Visit(int lastLevel);
    bool PlayUntil(const std::function<bool()>& isThere);
    void Idle(double seconds);
    void Step();
    void Observe();
    void WriteDiary();

    Session _session;
    std::optional<Spender> _player;
    std::ostream& _diary;
    Chronicle _met;
    bool _withServer;
};

}  // namespace lake
