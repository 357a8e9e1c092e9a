/*
 * Answers the forms that games post to the tournament server. `AnswerEndpoint` finds the handler
 * by the endpoint's name and gives it a `Request`, which bundles the standings, the form and the
 * time. Handlers read their fields through it, and a bad field throws a `Refusal` that ends the
 * request and becomes the reply's status and body. What lasts from one request to the next is kept
 * in `Standings`. Lists go out as records joined by "|", so text that reaches them from a form
 * must not contain that sign.
 */
#include "tournament-server/Endpoints.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "platform/base/Json.h"
#include "platform/base/Utf8.h"
#include "tournament-server/Standings.h"

namespace lake {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kConflict = 409;

constexpr const char* kTournamentType = "Daily";
constexpr size_t kMaxNameLength = 64;
constexpr size_t kMaxRegionLength = 8;
// 4 * 50 = 200, four full leaderboards.
constexpr int kMaxUidsAsked = 4 * Standings::kLeaderboardSize;

/// Thrown to end a request with an error status.
struct Refusal {
    int status;
    std::string reason;
};

void Require(bool condition, std::string_view field) {
    if (!condition) throw Refusal{kBadRequest, fmt::format("missing or malformed field: {}", field)};
}

struct Request {
    Standings& standings;
    const std::multimap<std::string, std::string>& form;
    int64_t now;

    std::string Field(const char* name) const {
        // A form can hold a name more than once, and a repeated field is refused just like a
        // missing one. An empty value passes.
        Require(form.count(name) == 1, name);
        return form.find(name)->second;
    }

    /// A text that other players will receive. Their games split a reply at every "|", quoted or not.
    std::string PublicText(const char* name, size_t maxLength) const {
        std::string text = Field(name);
        const std::u32string characters = DecodeUtf8(text);
        // The limit counts characters, not bytes: 64 two-byte letters fit, though they take 128
        // bytes.
        Require(IsValidUtf8(text) && characters.size() <= maxLength, name);
        Require(text.find('|') == std::string::npos && std::ranges::none_of(characters, IsControl), name);
        return text;
    }
};

std::string JoinRecords(const std::vector<std::string>& records) {
    return fmt::to_string(fmt::join(records, "|"));
}

struct Results {
    std::string roundUid;
    std::vector<std::string> records;
};

/// The leaderboard that a request for results names.
Results ReadResults(const Request& request) {
    Require(request.Field("tournament_name") == kTournamentType, "tournament_name");
    Results results{.roundUid = request.Field("tournament_uid")};
    // The uid is repeated in every record of the reply, so a "|" in it would split them.
    Require(results.roundUid.find('|') == std::string::npos, "tournament_uid");

    for (const auto& entry :
         request.standings.Leaderboard(results.roundUid, request.Field("player_uid"), request.now)) {
        // Entries arrive best first, so the place is the number of records already made plus one.
        const size_t place = results.records.size() + 1;
        const Json record = Json::Object({{"_number", place},
                                          {"tournament_id", results.roundUid},
                                          {"player_uid", entry.playerUid},
                                          {"id", std::to_string(place)},
                                          {"scores", entry.score},
                                          {"scoresLocalDeltaCount", 0}});
        results.records.push_back(record.ToText());
    }
    return results;
}

// The reply may differ from the uid sent: `Register` keeps only one that is already known and not
// a house player's, and otherwise makes a new one. That is why `uid` needs no check as public
// text.
std::string CreateUid(const Request& request) {
    return request.standings.Register({.uid = request.Field("uid"),
                                       .name = request.PublicText("name", kMaxNameLength),
                                       .region = request.PublicText("region", kMaxRegionLength)});
}

std::string GetUsersInfo(const Request& request) {
    const std::string uids = request.Field("uids");
    // There is one comma fewer than uids, so 199 commas, or 200 uids, is the most that passes.
    Require(std::ranges::count(uids, ',') < kMaxUidsAsked, "uids");

    std::vector<std::string> records;
    std::istringstream list(uids);
    for (std::string uid; std::getline(list, uid, ',');) {
        // Unknown uids are left out, so the reply can be shorter than the list; each record names
        // its player for matching.
        if (const auto player = request.standings.FindPlayer(uid)) {
            const Json record =
                Json::Object({{"player_uid", uid}, {"name", player->name}, {"region", player->region}, {"ban", 0}});
            records.push_back(record.ToText());
        }
    }
    return JoinRecords(records);
}

std::string GetActiveTournaments(const Request& request) {
    const Standings::Round running = request.standings.RunningRound(request.now);
    // For example "Daily_daily-1700000000_3600", with the seconds left at the end. They are above
    // zero, since `RunningRound` gives an end later than `now`.
    return fmt::format("{}_{}_{}", kTournamentType, running.uid, running.endsAt - request.now);
}

std::string GetActiveResults(const Request& request) {
    Results results = ReadResults(request);
    const Standings::Round running = request.standings.RunningRound(request.now);
    // A tournament that has ended, or never was, gets an empty body with status 200 and not an
    // error.
    if (results.roundUid != running.uid) return "";
    // Two plain records go in front of the players: "daily-1700000000|3600|{...}|{...}".
    results.records.insert(results.records.begin(), {running.uid, std::to_string(running.endsAt - request.now)});
    return JoinRecords(results.records);
}

std::string GetFinishedResults(const Request& request) {
    const std::string wasMember = request.Field("was_member");
    Require(wasMember == "True" || wasMember == "False", "was_member");
    const Results results = ReadResults(request);
    // A game whose countdown runs ahead would take any answer as final and pay its prize. Refused, it asks again.
    if (results.roundUid == request.standings.RunningRound(request.now).uid) {
        throw Refusal{kConflict, "the tournament is still running"};
    }
    return JoinRecords(results.records);
}

// Replies with what was really added, which can be less than `delta`: 0 for an unknown player or a
// tournament not running, or only what still fits below the 32-bit limit.
std::string ChangeScore(const Request& request) {
    const std::string playerUid = request.Field("uid");
    const std::string roundUid = request.Field("tournament_uid");
    const std::string deltaText = request.Field("delta");
    const char* deltaEnd = deltaText.data() + deltaText.size();
    int32_t delta = 0;
    // The whole text must be a number, so "5x" fails. An empty or overflowing one leaves `delta`
    // at 0 and fails the second test.
    Require(std::from_chars(deltaText.data(), deltaEnd, delta).ptr == deltaEnd && delta > 0, "delta");

    // `AddScore` does not look at whether the tournament is over, so a late score has to be
    // stopped here.
    const bool running = roundUid == request.standings.RunningRound(request.now).uid;
    return std::to_string(running ? request.standings.AddScore(roundUid, playerUid, delta) : 0);
}

}  // namespace

EndpointReply AnswerEndpoint(Standings& standings, std::string_view endpoint,
                             const std::multimap<std::string, std::string>& form, int64_t now) {
    static const std::map<std::string_view, std::string (*)(const Request&)> endpoints = {
        {"create_uid.php", CreateUid},
        {"get_users_info.php", GetUsersInfo},
        {"get_active_tournaments.php", GetActiveTournaments},
        {"get_active_tournament_results.php", GetActiveResults},
        {"get_finished_tournament_results.php", GetFinishedResults},
        {"change_scores_count_in_tournament.php", ChangeScore},
    };
    const auto found = endpoints.find(endpoint);
    if (found == endpoints.end()) return {kNotFound, "no such endpoint"};
    try {
        return {.body = found->second({standings, form, now})};
    } catch (const Refusal& refusal) {
        // Only a `Refusal` becomes a reply; other exceptions pass on to the caller.
        return {refusal.status, refusal.reason};
    }
}

}  // namespace lake
