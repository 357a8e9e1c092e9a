#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "live/tournament/TournamentData.h"

// Readers of the tournament server's replies. They take any bytes: a proxy or a broken server may send a page of its
// own with a good status. A record that can't be read asserts and is skipped.

namespace lake {

/// Whether the text can serve as a player's uid, which travels in lists and is shown in a new player's name.
[[nodiscard]] bool IsValidUid(std::string_view text);

/// The reply that lists the running tournaments: "type_uid_seconds left|...".
struct ActiveList {
    std::vector<TournamentData> tournaments{};
    /// It names a kind of tournament that this version of the game doesn't have, and so is to be ignored whole.
    bool hasUnknownType = false;
};

/// None when the reply says something, but nothing that can be read.
[[nodiscard]] std::optional<ActiveList> ReadActiveList(std::string_view reply);

/// The reply about a running tournament: "uid|seconds left|entry|entry...".
struct RunningResults {
    std::string tournamentUid{};
    std::optional<double> timeLeft{};
    std::vector<TournamentPlayerData> leaderboard{};
};

/// None when the reply ends after its first field.
[[nodiscard]] std::optional<RunningResults> ReadRunningResults(std::string_view reply);

[[nodiscard]] std::vector<TournamentPlayerData> ReadLeaderboard(std::string_view reply);
[[nodiscard]] std::vector<InternetUserData> ReadProfiles(std::string_view reply);

/// How much of the score that was sent the server has applied; none for an answer that is no count. A server never
/// takes score away, so a negative one is none as well.
[[nodiscard]] std::optional<int> ReadAppliedScore(std::string_view reply);

}  // namespace lake
