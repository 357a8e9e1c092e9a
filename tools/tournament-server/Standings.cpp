#include "tournament-server/Standings.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

namespace lake {

Standings::Standings(const std::string& path, int64_t length) : _database(path), _length(length) {
    _database.Run("CREATE TABLE IF NOT EXISTS players (uid TEXT PRIMARY KEY, name TEXT, region TEXT)");
    _database.Run("CREATE TABLE IF NOT EXISTS rounds (ends_at INTEGER PRIMARY KEY)");
    // A changed score replaces its row, so `reached` orders the scores by when they were reached.
    _database.Run(
        "CREATE TABLE IF NOT EXISTS scores (reached INTEGER PRIMARY KEY AUTOINCREMENT, round TEXT, player TEXT, "
        "score INTEGER, UNIQUE (round, player))");
}

std::string Standings::Register(const Player& player) {
    std::string uid = FindPlayer(player.uid) ? player.uid : UnusedUid();
    _database.Run("REPLACE INTO players VALUES (?, ?, ?)", {uid, player.name, player.region});
    return uid;
}

std::optional<Standings::Player> Standings::FindPlayer(std::string_view uid) {
    const Database::Rows rows = _database.Run("SELECT name, region FROM players WHERE uid = ?", {uid});
    if (rows.empty()) return std::nullopt;
    return Player{.uid = std::string(uid), .name = rows[0][0].text, .region = rows[0][1].text};
}

Standings::Round Standings::RunningRound(int64_t now) {
    int64_t endsAt = _database.Run("SELECT coalesce(max(ends_at), ?) FROM rounds", {now})[0][0].number;
    if (endsAt <= now) {
        endsAt = now + _length - (now - endsAt) % _length;
        _database.Run("INSERT INTO rounds VALUES (?)", {endsAt});
    }
    return {.uid = fmt::format("daily-{}", endsAt), .endsAt = endsAt};
}

int64_t Standings::AddScore(std::string_view roundUid, std::string_view playerUid, int64_t delta) {
    if (!FindPlayer(playerUid)) return 0;
    const int64_t score = ScoreOf(roundUid, playerUid);
    const int64_t added = std::min(delta, INT32_MAX - score);
    _database.Run("REPLACE INTO scores (round, player, score) VALUES (?, ?, ?)", {roundUid, playerUid, score + added});
    return added;
}

std::vector<Standings::Entry> Standings::Leaderboard(std::string_view roundUid, std::string_view askingUid) {
    const Database::Rows rows =
        _database.Run("SELECT player, score FROM scores WHERE round = ? ORDER BY score DESC, reached LIMIT ?",
                      {roundUid, kLeaderboardSize});
    std::vector<Entry> entries;
    for (const auto& row : rows) entries.push_back({.playerUid = row[0].text, .score = row[1].number});

    if (std::ranges::count(entries, askingUid, &Entry::playerUid) == 0 && FindPlayer(askingUid)) {
        if (entries.size() == kLeaderboardSize) entries.pop_back();
        entries.push_back({.playerUid = std::string(askingUid), .score = ScoreOf(roundUid, askingUid)});
    }
    return entries;
}

/// Short, because it is part of a new player's name; random, so that a uid from another server is not taken for one
/// of ours.
std::string Standings::UnusedUid() {
    std::random_device entropy;
    while (true) {
        std::string uid = std::to_string(std::uniform_int_distribution(1'000'000, 9'999'999)(entropy));
        if (!FindPlayer(uid)) return uid;
    }
}

int64_t Standings::ScoreOf(std::string_view roundUid, std::string_view playerUid) {
    const Database::Rows rows =
        _database.Run("SELECT score FROM scores WHERE round = ? AND player = ?", {roundUid, playerUid});
    return rows.empty() ? 0 : rows[0][0].number;
}

}  // namespace lake
