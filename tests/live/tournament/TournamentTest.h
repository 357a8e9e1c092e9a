/*
 * Gives the tournament tests a prepared game and a server that they play by hand. StartWith writes
 * a tournament into the game's entries, starts the game and lets Connect replace its network
 * service with a ScriptedServer; from then on requests pile up there until a test answers them.
 * The static helpers read and drive the running game's tournament. A derived test that calls Start
 * directly keeps the game's own network service.
 */
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "levelflow/LevelFlowTest.h"
#include "live/tournament/TournamentController.h"
#include "platform/base/Diagnostics.h"
#include "platform/services/Services.h"

namespace lake {

inline constexpr std::string_view kCreateUid = "create_uid.php";
inline constexpr std::string_view kUsersInfo = "get_users_info.php";
inline constexpr std::string_view kActiveList = "get_active_tournaments.php";
inline constexpr std::string_view kRunningResults = "get_active_tournament_results.php";
inline constexpr std::string_view kFinalResults = "get_finished_tournament_results.php";
inline constexpr std::string_view kChangeScore = "change_scores_count_in_tournament.php";
// The bar in the page is also what separates the records of a reply, so text like this can be
// mistaken for two records.
inline constexpr const char* kErrorPage = "<html>502 | Bad gateway</html>";

/// A server whose every request waits until the test answers it.
class ScriptedServer final : public Http {
public:
    void Post(const HttpRequest& request, OnReply onReply) override { _waiting.emplace_back(request, onReply); }
    // Nothing is delivered from here or from WaitForReplies: a callback runs inside Answer and
    // nowhere else.
    void Poll() override {}
    void WaitForReplies(double /*maxSeconds*/) override {}

    [[nodiscard]] long Waiting(std::string_view endpoint) const {
        return std::ranges::count_if(_waiting, [&](const Exchange& exchange) { return IsFor(exchange, endpoint); });
    }

    /// Answers the oldest request to that endpoint, and gives the request.
    HttpRequest Answer(std::string_view endpoint, const std::string& body, int status = 200) {
        const auto found = std::ranges::find_if(_waiting, [&](const Exchange& one) { return IsFor(one, endpoint); });
        if (found == _waiting.end()) {
            // The test goes on after this failure, with a default request as the result.
            ADD_FAILURE() << "no request waits at " << endpoint;
            return {};
        }
        // Request and callback are copied and the entry is erased before the callback runs. The
        // callback may post again, which changes _waiting and would leave the iterator and any
        // reference into it invalid.
        const auto [request, onReply] = *found;
        _waiting.erase(found);
        onReply({.status = status, .body = body});
        return request;
    }

    /// Fails all three attempts of a request.
    void Fail(std::string_view endpoint) {
        // Each status goes to the oldest request waiting at that moment, so the game must have
        // asked again before the next turn, or Answer reports a failure.
        for (const int status : {500, 0, 404}) Answer(endpoint, "", status);
    }

private:
    using Exchange = std::pair<HttpRequest, OnReply>;

    static bool IsFor(const Exchange& exchange, std::string_view endpoint) {
        // The slash before the name and the question mark after it make the whole name count, so
        // an endpoint can't match another that merely contains it.
        return exchange.first.url.find(fmt::format("/v1/{}?", endpoint)) != std::string::npos;
    }

    std::vector<Exchange> _waiting;
};

/// A game at the tournaments' first level. Its player is "me", called Ann, and its tournament "t1".
class TournamentTest : public LevelFlowTest {
protected:
    using Scores = std::vector<std::pair<std::string, int>>;

    /// A running tournament with that leaderboard, best first. Everyone's name is their uid.
    static TournamentData Standing(const Scores& scores) {
        TournamentData data{._tournamentUid = "t1", ._tournamentTimeLeft = 1000};
        for (const auto& [uid, score] : scores) {
            // The size is read before the row is added, so places run from 1 in the order given,
            // even for equal scores: {"bo", 3}, {"me", 3} puts "me" at place 2.
            const int place = static_cast<int>(data._allPlayersInfo.size()) + 1;
            data._allPlayersTournamentData.push_back({._number = place, .player_uid = uid, .scores = score});
            data._allPlayersInfo.push_back({.player_uid = uid, .name = uid});
            // Copied after the row is complete, so the own data carries its place too. If "me" is
            // not in the list, it keeps its defaults.
            if (uid == "me") data._playerData = data._allPlayersTournamentData.back();
        }
        return data;
    }

    // Builds a leaderboard body with one JSON object per player, joined by bars. It holds no
    // places, so their order must come from the game.
    static std::string Reply(const Scores& scores) {
        std::vector<std::string> records;
        for (const auto& [uid, score] : scores) {
            records.push_back(fmt::format(R"({{"player_uid":"{}","scores":{}}})", uid, score));
        }
        return fmt::to_string(fmt::join(records, "|"));
    }

    /// Starts offline, and then puts the scripted server in the network's place.
    void StartWith(const TournamentData& tournament, bool wasNameOffered = true) {
        const TournamentControllerData record{._enabel = true,
                                              ._wasShownChangeNameDialog = wasNameOffered,
                                              .internetUserData = {.player_uid = "me", .name = "Ann"},
                                              ._tournamentDatas = {std::make_shared<TournamentData>(tournament)}};
        // The entry has to be there before the start, since the game reads its tournaments from
        // it.
        Options.entries[std::string(TournamentControllerData::kStoreKey)] = record.ToText();
        LevelFlowTest::StartWith(ProfileAtLevel(TournamentController::kFirstLevel));
        Connect();
    }

    void Connect() const {
        Wait(0.5);
        // Each call installs a new server, and requests still waiting at the previous one are
        // dropped with it.
        Game().GetServices().http = std::make_unique<ScriptedServer>();
    }

    // Valid only after Connect, as the cast relies on the service being the scripted one.
    [[nodiscard]] ScriptedServer& Server() const { return static_cast<ScriptedServer&>(*Game().GetServices().http); }
    // Null when there is no daily tournament. Own and Places use the result unchecked, so they
    // need one to exist.
    static Tournament* Daily() { return Tournaments()->GetTournamentByType(TournamentType::Daily); }
    static const TournamentPlayerData& Own() { return Daily()->GetMainTournamentData(); }
    static bool Score(int scores) { return Tournaments()->AddScores(TournamentType::Daily, scores, true); }
    static void Refresh() { Tournaments()->UpdateTournamentsInfo(); }

    /// The uids of the leaderboard with their places.
    static Scores Places() {
        Scores places;
        for (const auto& row : Daily()->GetAllPlayersTournamentData()) places.emplace_back(row.player_uid, row._number);
        return places;
    }

    [[nodiscard]] TournamentControllerData Saved() const {
        // Reads what the store holds and not the controller's memory. A missing or unreadable
        // entry gives a default record, which then fails the test's own expectations.
        const std::string text = Game().Get(TournamentControllerData::kStoreKey).value_or("");
        return TournamentControllerData::FromText(text).value_or(TournamentControllerData());
    }

    void OpenLeaderboard() const {
        Tap("DailyButton");
        ASSERT_TRUE(WaitForDialog(DialogType::Tournament));
    }

    /// Waits for a claimed chest to open, and taps more often than it takes to empty it.
    void EmptyChest() const {
        ASSERT_TRUE(WaitForDialog(DialogType::Reward));
        ASSERT_TRUE(WaitUntil([] { return !TextOf("TapToContinue").empty(); }));
        Wait(0.5);
        for (int taps = 0; taps < 3; ++taps) Game().Tap({});
        ASSERT_TRUE(WaitForNoDialog());
    }
};

}  // namespace lake
