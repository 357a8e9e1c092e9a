#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "platform/base/Random.h"

namespace lake {

class TournamentServer;

/// A new player; the start boosters' lessons; the events; the tournaments; the replays.
inline constexpr std::array kStartingLevels{1, 12, 30, 55, 246};

/// What one seed's run did and found.
struct Outcome {
    /// Inputs, kills, mutants, or the undo trial's actions.
    int count = 0;
    /// Of the damaged records and files, those that their reader took in rather than refused whole; of the damaged
    /// replies, those that reached the game.
    int takenIn = 0;
    /// Of the undo trial: the undos made, and the boards compared after them.
    int undos = 0;
    int comparisons = 0;
    std::vector<std::string> faults;
};

inline bool Chance(Random& random, int percent) {
    return random.Range(0, 100) < percent;
}

template <class List>
const auto& PickFrom(Random& random, const List& list) {
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(std::size(list))))];
}

/// The stored profile of a player at that level who has most tutorials and every event and offer still ahead.
std::string StartingProfile(int level, Random& random);

/// One player's game across its restarts. Seeds take the starting levels in turn, five without a tournament server
/// and then five with one.
class Session {
public:
    static constexpr int kKinds = 2 * kStartingLevels.size();
    /// The seed of a player at level 55 with a server, and so is every `kKinds`-th after it.
    static constexpr int kTournamentPlayer = 8;
    static constexpr float kSlowFrameTime = 0.1f;

    Session(const std::string& folder, int seed);
    ~Session();

    /// Closes the game if it runs, and starts it that much later. `Options.entries` are written once.
    void Start(double secondsAway = 0);
    [[nodiscard]] Driver& Game() const { return *_driver; }
    /// Moves the game's wall clock, and the server's with it.
    void Away(double seconds);
    /// A frame as long as the window allows, which passes time at a sixth of the cost.
    void RunSlowFrame() const;

    DriverOptions Options;
    Random Dice;

private:
    std::atomic<std::int64_t> _serverTime = 0;
    std::unique_ptr<TournamentServer> _server;
    std::unique_ptr<Driver> _driver;
};

}  // namespace lake
