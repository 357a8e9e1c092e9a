/*
 * Runs a tournament server and checks its replies over HTTP, with the clock, the data folder and
 * the number of house players in the test's hands. The fixture's helpers build the form posts,
 * PostAndWait blocks until each reply is in, and Rows turns a leaderboard reply into pairs of uid
 * and score. Moving now is enough to end a round, as the server asks for the time through a
 * lambda, but a new value of rivals needs a Restart.
 */
#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/Json.h"
#include "platform/desktop/services/CurlHttp.h"
#include "support/PostAndWait.h"
#include "support/TempFolder.h"
#include "tournament-server/Standings.h"
#include "tournament-server/TournamentServer.h"

namespace lake {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

// The name holds the time at which the round ends: with the clock at 1000 and rounds of 100, 1099
// is still in play and 1100 is not.
constexpr const char* kRound = "daily-1100";

class TournamentServerTest : public testing::Test {
protected:
    TournamentServerTest() { Restart(); }

    // The data folder outlives the server, so scores read after a second call come from what the
    // folder kept.
    void Restart() {
        server.reset();
        server.emplace(TournamentServerOptions{
            .dataFolder = temp.Path(), .length = 100, .rivals = rivals, .clock = [this] { return now.load(); }});
    }

    HttpReply Post(const std::string& endpoint, const FormFields& fields = {}) {
        return PostAndWait(*_http, {fmt::format("{}/v1/{}.php?1234567", server->Url(), endpoint), fields});
    }

    std::string Register(const std::string& name, const std::string& uid = "") {
        return Post("create_uid", {{"name", name}, {"uid", uid}, {"region", "de"}}).body;
    }

    // The reply holds the points accepted, not the new total: Ann's 1 and then 2 answer "1" and
    // "2", though she then stands at 3. An unknown player or a finished round answers "0".
    std::string Score(const std::string& uid, int delta) {
        const FormFields fields = {{"uid", uid}, {"delta", std::to_string(delta)}, {"tournament_uid", kRound}};
        return Post("change_scores_count_in_tournament", fields).body;
    }

    HttpReply Results(const std::string& kind, const std::string& uid) {
        FormFields fields = {{"player_uid", uid}, {"tournament_uid", kRound}, {"tournament_name", "Daily"}};
        if (kind == "finished") fields.emplace_back("was_member", "True");
        return Post("get_" + kind + "_tournament_results", fields);
    }

    /// The uids and scores in a reply.
    static std::vector<std::pair<std::string, int>> Rows(const HttpReply& reply) {
        std::vector<std::pair<std::string, int>> rows;
        std::istringstream fields(reply.body);
        // Only fields that hold a JSON object become rows, so in "daily-1100|1|{...}" the first
        // two are passed over. Splitting at the bar relies on the server refusing names that
        // contain one.
        for (std::string field; std::getline(fields, field, '|');) {
            const Json record = ParseJson(field).root;
            if (record.IsObject()) rows.emplace_back(record["player_uid"].AsString(), record["scores"].AsInt());
        }
        return rows;
    }

    // Declared ahead of server, so that the server is destroyed before its folder is removed.
    TempFolder temp;
    // Atomic, as the server may read it on another thread while the test moves it.
    std::atomic<int64_t> now = 1000;
    int rivals = 0;
    std::optional<TournamentServer> server;

private:
    std::unique_ptr<Http> _http = MakeCurlHttp();
};

TEST_F(TournamentServerTest, RegistersRenamesAndKnowsOnlyItsOwnPlayers) {
    const std::string uid = Register("");
    EXPECT_EQ(Register("湖 O'Neil\"; --", uid), uid);
    EXPECT_NE(Register("Guest", "elsewhere"), "elsewhere");

    const std::string record =
        fmt::format(R"({{"player_uid":"{}","name":"湖 O'Neil\"; --","region":"de","ban":0}})", uid);
    // The uids are split at the commas: the one in the middle matches nobody and adds nothing, and
    // the one asked for twice is answered twice.
    EXPECT_EQ(Post("get_users_info", {{"uids", uid + ",' OR 1=1 --," + uid}}).body, record + "|" + record);
    for (const char* unknown : {"", "elsewhere"}) {
        const HttpReply reply = Post("get_users_info", {{"uids", unknown}});
        EXPECT_TRUE(reply.Succeeded());
        EXPECT_EQ(reply.body, "");
    }
}

TEST_F(TournamentServerTest, RunsOneTournamentFromStartToFinalLeaderboard) {
    EXPECT_EQ(Post("get_active_tournaments").body, "Daily_daily-1100_100");
    const std::string ann = Register("Ann"), bob = Register("Bob"), cleo = Register("Cleo"), idle = Register("Idle");
    EXPECT_EQ(Score(ann, 1), "1");
    Score(bob, 3);
    Score(cleo, 5);
    EXPECT_EQ(Score(ann, 2), "2");
    EXPECT_EQ(Score("stranger", 9), "0");

    now = 1099;
    Restart();
    // Bob and Ann are level on 3, and Bob, who got there first, stays ahead although Ann
    // registered before him.
    const auto order = ElementsAre(Pair(cleo, 5), Pair(bob, 3), Pair(ann, 3));
    EXPECT_THAT(Results("active", ann).body, StartsWith("daily-1100|1|{"));
    EXPECT_THAT(Rows(Results("active", ann)), order);
    EXPECT_FALSE(Results("finished", ann).Succeeded());

    now = 1100;
    EXPECT_EQ(Score(ann, 9), "0");
    EXPECT_EQ(Results("active", ann).body, "");
    EXPECT_THAT(Rows(Results("finished", ann)), order);
    EXPECT_THAT(Rows(Results("finished", "stranger")), order);
    EXPECT_THAT(Rows(Results("finished", idle)).back(), Pair(idle, 0));

    now = 1730;
    EXPECT_EQ(Post("get_active_tournaments").body, "Daily_daily-1800_70");
}

TEST_F(TournamentServerTest, TheLeaderboardIsBoundedAndHoldsWhoeverAsks) {
    const std::string last = Register("Last");
    Score(last, 1);
    // With a leaderboard of N, the others score 2 up to N + 3, so all N + 2 of them beat Last. The
    // reply still has N rows: the best N - 1 and, in the last place, the player who asks.
    for (int player = 0; player < Standings::kLeaderboardSize + 2; ++player) Score(Register("Other"), 2 + player);

    const auto rows = Rows(Results("active", last));
    ASSERT_EQ(rows.size(), Standings::kLeaderboardSize);
    EXPECT_EQ(rows.front().second, Standings::kLeaderboardSize + 3);
    EXPECT_THAT(rows.back(), Pair(last, 1));
    // A total stops at INT32_MAX. Last has 1 already, so only INT32_MAX - 1 of these points are
    // accepted.
    EXPECT_EQ(Score(last, INT32_MAX), std::to_string(INT32_MAX - 1));
}

TEST_F(TournamentServerTest, HousePlayersPlayThroughTheDayAndCannotBeTakenOver) {
    rivals = kHouseRivals;
    Restart();
    const std::string ann = Register("Ann");
    Score(ann, 3);

    now = 1050;
    const auto halfway = Rows(Results("active", ann));
    now = 1100;
    const auto final = Rows(Results("finished", ann));
    ASSERT_EQ(final.size(), kHouseRivals + 1);
    EXPECT_TRUE(std::ranges::is_sorted(final, std::greater(), [](const auto& row) { return row.second; }));
    const auto scores = [](const auto& rows) { return std::map<std::string, int>(rows.begin(), rows.end()); };
    for (const auto& [uid, score] : scores(final)) {
        if (uid == ann) continue;
        // Half the round has passed at 1050, and so has half of each final score, rounded down: a
        // final 7 shows as 3.
        EXPECT_EQ(scores(halfway).at(uid), score / 2) << uid;
        EXPECT_GE(score, 2) << uid;
    }
    EXPECT_EQ(scores(final).at(ann), 3);
    // Some play a little and some a lot.
    std::set<int> distinct;
    for (const auto& row : final) distinct.insert(row.second);
    EXPECT_GT(distinct.size(), kHouseRivals / 2);

    // A house player's uid is treated as unknown here, so the caller gets another one and the
    // record read below keeps its name.
    EXPECT_NE(Register("Thief", "house-1"), "house-1");
    EXPECT_EQ(Score("house-1", 5), "0");
    EXPECT_EQ(Post("get_users_info", {{"uids", "house-1"}}).body,
              R"({"player_uid":"house-1","name":"Greta","region":"de","ban":0})");
}

TEST_F(TournamentServerTest, RefusesMalformedRequests) {
    const std::string uid = Register("Ann");
    for (const std::string& name : std::vector<std::string>{"a|b", "a\nb", "a\xFF", std::string(65, 'a')}) {
        EXPECT_EQ(Post("create_uid", {{"name", name}, {"uid", uid}, {"region", ""}}).status, 400) << name;
    }
    // A delta has to be a whole number from 1 to INT32_MAX; the last one here is one too many.
    // These are errors, unlike the "0" for points that are well formed but not accepted.
    for (const char* delta : {"", "0", "-1", "1.5", "1x", "2147483648"}) {
        const FormFields fields = {{"uid", uid}, {"delta", delta}, {"tournament_uid", kRound}};
        EXPECT_EQ(Post("change_scores_count_in_tournament", fields).status, 400) << delta;
    }
    for (const char* endpoint : {"create_uid", "get_users_info", "get_active_tournament_results",
                                 "get_finished_tournament_results", "change_scores_count_in_tournament"}) {
        EXPECT_EQ(Post(endpoint).status, 400) << endpoint;
    }
    EXPECT_EQ(Post("unknown").status, 404);
}

TEST_F(TournamentServerTest, ASecondServerCannotShareThePort) {
    // The second server has a folder of its own, which leaves the port as the only thing they
    // could clash over.
    EXPECT_THROW(TournamentServer({.dataFolder = temp / "other", .port = server->Port()}), std::runtime_error);
}

}  // namespace
}  // namespace lake
