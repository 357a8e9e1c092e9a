#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/services/Database.h"

namespace lake {

/// The server's memory: players, tournaments and scores. Times are Unix seconds.
class Standings {
public:
    static constexpr int kLeaderboardSize = 50;

    /// As the player's game registered it.
    struct Player {
        std::string uid;
        std::string name;
        std::string region;
    };

    /// One tournament.
    struct Round {
        std::string uid;
        int64_t endsAt = 0;
    };

    /// One row of a leaderboard.
    struct Entry {
        std::string playerUid;
        int64_t score = 0;
    };

    /// `length` is that of one tournament. `rivals` of the house players take part in every one, so that a player is
    /// never alone in a leaderboard.
    Standings(const std::string& path, int64_t length, int rivals = 0);

    /// Updates the player with that uid, or else enters a new one. Gives the uid.
    std::string Register(const Player& player);
    std::optional<Player> FindPlayer(std::string_view uid);

    /// The first tournament begins with the first request, and each later one as the one before ends.
    Round RunningRound(int64_t now);

    /// Gives the part of `delta` that was added: none for an unknown player.
    int64_t AddScore(std::string_view roundUid, std::string_view playerUid, int64_t delta);

    /// The best first; of equal scores, the one reached first, and a player before a house player. A known player who
    /// asks is always in it, in the last row if not among the best. `now` is how far the house players have come.
    std::vector<Entry> Leaderboard(std::string_view roundUid, std::string_view askingUid, int64_t now);

private:
    std::string UnusedUid();
    int64_t ScoreOf(std::string_view roundUid, std::string_view playerUid);
    std::vector<Entry> RivalsIn(std::string_view roundUid, int64_t now);

    Database _database;
    int64_t _length;
    int _rivals;
};

}  // namespace lake
