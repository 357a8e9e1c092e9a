#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of the tournaments. Their field names are the keys in the store and in the server's replies.

namespace lake {

class Json;

enum class TournamentType { Daily };

inline constexpr std::array<std::string_view, 1> kTournamentTypeNames{"Daily"};

constexpr std::string_view NameOf(TournamentType type) {
    return kTournamentTypeNames.at(static_cast<std::size_t>(type));
}

/// One entry of a leaderboard.
struct TournamentPlayerData {
    static constexpr int kNoPlace = -1;
    static constexpr int kBannedPlace = 999;

    /// The place, from 1.
    int _number = kNoPlace;
    std::string tournament_id{};
    std::string player_uid{};
    std::string id{};
    int scores = 0;
    /// The part of `scores` that the server has not confirmed yet.
    int scoresLocalDeltaCount = 0;

    static TournamentPlayerData FromJson(const Json& json);
    [[nodiscard]] Json ToJson() const;
};

/// The public profile of a player.
struct InternetUserData {
    std::string player_uid{};
    std::string name{};
    std::string region{};
    int ban = 0;

    /// What a player is called before choosing a name.
    static std::string DefaultName(std::string_view uid);
    static InternetUserData FromJson(const Json& json);
    [[nodiscard]] Json ToJson() const;
};

/// What is saved of one tournament.
struct TournamentData {
    TournamentType _type = TournamentType::Daily;
    std::string _tournamentUid{};
    /// Seconds.
    double _tournamentTimeLeft = 0;
    /// The final leaderboard has arrived.
    bool _tournamentFinished = false;
    TournamentPlayerData _playerData{};
    /// The highest score first.
    std::vector<TournamentPlayerData> _allPlayersTournamentData{};
    std::vector<InternetUserData> _allPlayersInfo{};
};

/// The saved record of the player's identity and tournaments.
struct TournamentControllerData {
    static constexpr std::string_view kStoreKey = "tournament_txt";
    /// Where a record that can't be read is kept.
    static constexpr std::string_view kBrokenStoreKey = "tournament_txt_broken";

    bool _enabel = false;
    bool _wasShownChangeNameDialog = false;
    InternetUserData internetUserData{};
    /// Each is shared with its live `Tournament`.
    std::vector<std::shared_ptr<TournamentData>> _tournamentDatas{};

    /// None when the text is no such record.
    static std::optional<TournamentControllerData> FromText(std::string_view text);
    /// Also says whether all of it could be read. What could be read of a record is read all the same; a player's
    /// identity that can't be read is taken from the tournaments' entries of the player.
    static std::optional<TournamentControllerData> FromText(std::string_view text, bool& isWhole);
    [[nodiscard]] std::string ToText() const;
};

}  // namespace lake
