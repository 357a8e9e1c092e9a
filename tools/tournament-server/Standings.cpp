#include "tournament-server/Standings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <random>

#include <fmt/format.h>

namespace lake {

namespace {

struct HousePlayer {
    std::string_view uid;
    std::string_view name;
    std::string_view region;
};

/// They keep a small server's tournaments lively.
constexpr std::array<HousePlayer, 15> kHousePlayers{{
    {"house-1", "Greta", "de"},
    {"house-2", "Lucía", "es"},
    {"house-3", "Amélie", "fr"},
    {"house-4", "Yuki", "jp"},
    {"house-5", "Mariana", "br"},
    {"house-6", "Olga", "ru"},
    {"house-7", "Tom", "gb"},
    {"house-8", "Chiara", "it"},
    {"house-9", "Sven", "se"},
    {"house-10", "Noah", "us"},
    {"house-11", "Inês", "pt"},
    {"house-12", "Daan", "nl"},
    {"house-13", "Zofia", "pl"},
    {"house-14", "Emre", "tr"},
    {"house-15", "Aiko", "jp"},
}};

constexpr std::string_view kHousePrefix = "house-";
constexpr std::string_view kRoundPrefix = "daily-";

// In wins in one tournament.
constexpr int64_t kLeastRivalScore = 2;
constexpr int64_t kMostRivalScore = 36;

bool IsHousePlayer(std::string_view uid) {
    return uid.starts_with(kHousePrefix);
}

/// Steady across runs and machines, so that a tournament's house players don't change with a restart.
double DrawFor(std::string_view roundUid, std::size_t rival) {
    constexpr std::uint64_t kOffset = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash = kOffset;
    for (const char c : fmt::format("{}/{}", roundUid, rival)) hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
    // The last characters reach only the low bits; this spreads them over all of them.
    hash = (hash ^ (hash >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    hash = (hash ^ (hash >> 27U)) * 0x94d049bb133111ebULL;
    hash ^= hash >> 31U;
    constexpr int kMantissa = 53;
    return static_cast<double>(hash >> (64 - kMantissa)) / static_cast<double>(std::uint64_t{1} << kMantissa);
}

/// What a house player scores in a whole tournament: a few wins for most, a long day's play for some. `draw` is
/// evenly spread over [0, 1).
int64_t RivalTarget(double draw) {
    // Squared, so that most play a little and few a lot.
    return kLeastRivalScore +
           static_cast<int64_t>(static_cast<double>(kMostRivalScore - kLeastRivalScore) * draw * draw);
}

}  // namespace

Standings::Standings(const std::string& path, int64_t length, int rivals)
    : _database(path), _length(length), _rivals(std::clamp(rivals, 0, static_cast<int>(kHousePlayers.size()))) {
    _database.Run("CREATE TABLE IF NOT EXISTS players (uid TEXT PRIMARY KEY, name TEXT, region TEXT)");
    _database.Run("CREATE TABLE IF NOT EXISTS rounds (ends_at INTEGER PRIMARY KEY)");
    // A changed score replaces its row, so `reached` orders the scores by when they were reached.
    _database.Run(
        "CREATE TABLE IF NOT EXISTS scores (reached INTEGER PRIMARY KEY AUTOINCREMENT, round TEXT, player TEXT, "
        "score INTEGER, UNIQUE (round, player))");
    for (const HousePlayer& house : kHousePlayers) {
        _database.Run("REPLACE INTO players VALUES (?, ?, ?)", {house.uid, house.name, house.region});
    }
}

std::string Standings::Register(const Player& player) {
    // Nobody takes over a house player.
    std::string uid = FindPlayer(player.uid) && !IsHousePlayer(player.uid) ? player.uid : UnusedUid();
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
    return {.uid = fmt::format("{}{}", kRoundPrefix, endsAt), .endsAt = endsAt};
}

int64_t Standings::AddScore(std::string_view roundUid, std::string_view playerUid, int64_t delta) {
    if (!FindPlayer(playerUid) || IsHousePlayer(playerUid)) return 0;
    const int64_t score = ScoreOf(roundUid, playerUid);
    const int64_t added = std::min(delta, INT32_MAX - score);
    _database.Run("REPLACE INTO scores (round, player, score) VALUES (?, ?, ?)", {roundUid, playerUid, score + added});
    return added;
}

std::vector<Standings::Entry> Standings::Leaderboard(std::string_view roundUid, std::string_view askingUid,
                                                     int64_t now) {
    const Database::Rows rows =
        _database.Run("SELECT player, score FROM scores WHERE round = ? ORDER BY score DESC, reached LIMIT ?",
                      {roundUid, kLeaderboardSize});
    std::vector<Entry> entries;
    for (const auto& row : rows) entries.push_back({.playerUid = row[0].text, .score = row[1].number});
    std::ranges::copy(RivalsIn(roundUid, now), std::back_inserter(entries));
    std::ranges::stable_sort(entries, std::greater(), &Entry::score);
    if (entries.size() > kLeaderboardSize) entries.resize(kLeaderboardSize);

    if (std::ranges::count(entries, askingUid, &Entry::playerUid) == 0 && FindPlayer(askingUid)) {
        if (entries.size() == kLeaderboardSize) entries.pop_back();
        entries.push_back({.playerUid = std::string(askingUid), .score = ScoreOf(roundUid, askingUid)});
    }
    return entries;
}

/// Each house player's score grows evenly over the tournament towards its target, and stays there once it is over.
std::vector<Standings::Entry> Standings::RivalsIn(std::string_view roundUid, int64_t now) {
    int64_t endsAt = 0;
    if (!roundUid.starts_with(kRoundPrefix)) return {};
    const std::string_view digits = roundUid.substr(kRoundPrefix.size());
    if (std::from_chars(digits.data(), digits.data() + digits.size(), endsAt).ptr != digits.data() + digits.size()) {
        return {};
    }
    if (_database.Run("SELECT 1 FROM rounds WHERE ends_at = ?", {endsAt}).empty()) return {};

    const double played =
        std::clamp(static_cast<double>(now - (endsAt - _length)) / static_cast<double>(_length), 0.0, 1.0);
    std::vector<Entry> rivals;
    for (std::size_t rival = 0; rival < static_cast<std::size_t>(_rivals); ++rival) {
        const auto score = static_cast<int64_t>(static_cast<double>(RivalTarget(DrawFor(roundUid, rival))) * played);
        rivals.push_back({.playerUid = std::string(kHousePlayers[rival].uid), .score = score});
    }
    return rivals;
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
