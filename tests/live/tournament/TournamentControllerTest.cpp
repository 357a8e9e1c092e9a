/*
 * Checks the tournaments against a scripted server: a test triggers requests, answers them in an
 * order of its choosing and compares the live state, the saved record and the fields that were
 * sent. The first half covers the controller, which registers the player, follows the list of
 * active tournaments and restores its record from the store. The second half follows one
 * tournament through scoring, leaderboards, profiles, countdown and final result. Much of it is
 * about replies that are late, repeated or unreadable, which must neither lose the player's points
 * nor count them twice. Tables of cases often run within one game, so their rows depend on their
 * order.
 */
#include "live/tournament/TournamentTest.h"
#include "live/tournament/WebClient.h"
#include "platform/base/Json.h"

namespace lake {
namespace {

using testing::SizeIs;

class TournamentControllerTest : public TournamentTest {
protected:
    // Nothing is registered unless a test has put a record into Options.entries first; then the
    // game starts with the identity that this record gives.
    void StartUnregistered(int level) {
        Start(ProfileAtLevel(level));
        Connect();
    }
};

TEST_F(TournamentControllerTest, RegistersOneAtATimeAndTakesNoErrorPageForAUid) {
    StartUnregistered(5);
    Game().GetServices().device.country = "BR";
    // Besides an empty text, one of 65 characters and plain error texts, a uid with a separator is
    // refused: lists of uids are sent joined by commas, so "1,2" would read as two players.
    for (const std::string& reply : {std::string(), std::string(65, '7'), std::string("1|2"), std::string("1,2"),
                                     std::string("<b>1</b>"), std::string("Service unavailable")}) {
        Refresh();
        Refresh();
        // Two refreshes leave one request waiting, and a refused reply frees the way for the next
        // round's request.
        ASSERT_EQ(Server().Waiting(kCreateUid), 1) << reply;
        Server().Answer(kCreateUid, reply);
        EXPECT_EQ(Tournaments()->GetUserUid(), "") << reply;
    }

    Refresh();
    Server().Answer(kCreateUid, "", 500);
    // No Refresh stands between the failure and this answer: the registration is tried again
    // without one.
    const HttpRequest first = Server().Answer(kCreateUid, "77");
    EXPECT_EQ(first.fields, (FormFields{{"name", ""}, {"uid", ""}, {"region", "br"}}));
    EXPECT_EQ(first.timeLimit, 10);
    // The first reply gives the uid, from which a default name is made. A second request then
    // tells the server that name under the new uid.
    EXPECT_EQ(Server().Answer(kCreateUid, "77").fields,
              (FormFields{{"name", "Player 77"}, {"uid", "77"}, {"region", "br"}}));
    EXPECT_EQ(Saved().internetUserData.name, "Player 77");

    Tournaments()->ChangeUserName("Bo");
    // A new name holds only once the server has accepted it, so an error page leaves the old one.
    Server().Answer(kCreateUid, kErrorPage);
    EXPECT_EQ(Tournaments()->GetUserName(), "Player 77");
}

TEST_F(TournamentControllerTest, OpensAtItsLevelAndRefreshesOnATimerAndOnFocus) {
    StartUnregistered(TournamentController::kFirstLevel - 1);
    Refresh();
    EXPECT_EQ(Server().Waiting(kActiveList), 0);
    EXPECT_FALSE(Score(1));

    Profile().CurrentLevelId = TournamentController::kFirstLevel;
    // Reaching the level alone isn't what is tested here: losing and regaining focus makes the
    // game ask for the list.
    Game().SetFocus(false);
    Game().SetFocus(true);
    // An entry is the kind, the uid and the seconds left, joined by underscores; a further part
    // does no harm.
    Server().Answer(kActiveList, "Daily_t1_1000_ignored");
    EXPECT_TRUE(WaitUntil([] { return CanTap("DailyButton"); }));

    Wait(TournamentController::TimeToSendRequest);
    EXPECT_EQ(Server().Waiting(kActiveList), 1);
    // The request came from the timer, and the countdown ran on meanwhile: 1000 seconds less the
    // wait leave about 700.
    EXPECT_NEAR(Daily()->GetTournamentTimeLeft(), 700, 2);
    EXPECT_TRUE(Score(1));
}

TEST_F(TournamentControllerTest, OnlyAReadableActiveListEndsTheHeldTournament) {
    StartWith(Standing({{"me", 3}}));
    // The rows share one game, and each starts from the time that the row before it left. That is
    // why the unreadable replies expect 500, the value set by the first row.
    const std::vector<std::tuple<std::string, double, bool>> cases = {
        // The reply, the time left after it, and whether the leaderboard is asked for. A list that names a kind of
        // tournament that the game doesn't know is ignored whole.
        {"Daily_t0_5|Daily_t1_500", 500, true},
        {kErrorPage, 500, true},
        {"Daily_t1_soon", 500, true},
        {"not_a_list", 500, false},
        {"Weekly_w_9|Daily_t2_9", 500, false},
        {"Weekly_w_9", 500, false},
        {"Daily_t2_900", 0, true},
        {"junk|Daily_t1_400", 400, true},
        {"", 0, true},
    };
    for (const auto& [reply, timeLeft, asksForResults] : cases) {
        const long asked = Server().Waiting(kRunningResults);
        Refresh();
        Server().Answer(kActiveList, reply);
        // The held tournament stays in the list even when its time drops to 0, and t2 isn't opened
        // beside it.
        ASSERT_THAT(Tournaments()->ActiveTournament(), SizeIs(1)) << reply;
        EXPECT_EQ(Daily()->GetTournamentTimeLeft(), timeLeft) << reply;
        EXPECT_EQ(Server().Waiting(kRunningResults) > asked, asksForResults) << reply;
    }
    // The last row, an empty list, is readable and has ended the tournament, so no more points are
    // taken.
    EXPECT_FALSE(Score(1));
    TakeProblems();
}

TEST_F(TournamentControllerTest, AnUnknownUidDropsTheTournamentsWhoseLateRepliesThenGoNowhere) {
    StartWith(Standing({{"me", 3}}));
    // These calls leave a score, a leaderboard and two rounds of refreshing unanswered, so that
    // replies meant for the dropped tournament can arrive later.
    Score(1);
    Daily()->Init();
    Refresh();
    Refresh();
    // An empty reply about the player's own uid means that the server doesn't know it. The uid is
    // given up, but the name "Ann" goes into the new registration.
    Server().Answer(kUsersInfo, "");
    EXPECT_EQ(Daily(), nullptr);
    EXPECT_EQ(Server().Answer(kCreateUid, "78").fields,
              (FormFields{{"name", "Ann"}, {"uid", ""}, {"region", CountryInfo::GetCountry()}}));

    // This opens a new t1 under the uid 78. The three replies after it belong to requests of the
    // old one, which has the same tournament uid, and must not touch its successor.
    Server().Answer(kActiveList, "Daily_t1_900");
    Server().Answer(kUsersInfo, "");
    Server().Answer(kChangeScore, "1");
    Server().Answer(kRunningResults, "");
    // The second empty reply about users must not cause another registration, nor may the late
    // replies make anything ask for results.
    EXPECT_EQ(Server().Waiting(kCreateUid) + Server().Waiting(kRunningResults) + Server().Waiting(kFinalResults), 0);
    ASSERT_NE(Daily(), nullptr);
    EXPECT_TRUE(Daily()->IsRunning());
    EXPECT_EQ(Own().scores, 0);
}

TEST_F(TournamentControllerTest, AnUnreadableRecordIsKeptAsideAndTheDefaultUsed) {
    // A text cut short, a root that isn't an object, and an object where the list of tournaments
    // belongs.
    for (const char* text : {R"({"_enabel": tr)", "[1]", R"({"_tournamentDatas": {"_type": 0}})"}) {
        Options.entries[std::string(TournamentControllerData::kStoreKey)] = text;
        Start(ProfileAtLevel(5));
        EXPECT_EQ(Game().Get(TournamentControllerData::kBrokenStoreKey), text);
        // The default is written at once, so the next start finds a readable record.
        EXPECT_EQ(Game().Get(TournamentControllerData::kStoreKey), TournamentControllerData().ToText());
        EXPECT_THAT(TakeProblems().asserts, SizeIs(1)) << text;
    }
}

TEST_F(TournamentControllerTest, ATournamentThatCantBeReadCostsOnlyItself) {
    const TournamentControllerData record{
        ._enabel = true,
        .internetUserData = {.player_uid = "me", .name = "Ann"},
        ._tournamentDatas = {std::make_shared<TournamentData>(Standing({{"me", 3}}))}};
    Json root = ParseJson(record.ToText()).root;
    // A kind that a newer game knows, and three kinds of damage.
    root.Set("_tournamentDatas",
             Json::Array({Json::Object({{"_type", 1}, {"_tournamentUid", "w1"}}), 5, root["_tournamentDatas"][0],
                          Json::Object({{"_type", "Daily"}}), Json::Object({{"_type", 0.5}})}));
    Options.entries[std::string(TournamentControllerData::kStoreKey)] = root.ToPrettyText();
    Start(ProfileAtLevel(TournamentController::kFirstLevel));

    // There is one assert for each of the four bad entries. The good one stands third, so reading
    // has to go on past the damage before it and also cope with the damage after it.
    EXPECT_THAT(TakeProblems().asserts, SizeIs(4));
    EXPECT_EQ(Tournaments()->GetUserUid(), "me");
    EXPECT_EQ(Tournaments()->GetUserName(), "Ann");
    ASSERT_THAT(Tournaments()->ActiveTournament(), SizeIs(1));
    EXPECT_EQ(Daily()->GetTournamentData()->_tournamentUid, "t1");
    EXPECT_EQ(Own().scores, 3);
    EXPECT_THAT(Saved()._tournamentDatas, SizeIs(1));
    // Kept aside whole, so that the newer game can still take its own tournament and send its points.
    EXPECT_EQ(Game().Get(TournamentControllerData::kBrokenStoreKey), root.ToPrettyText());
}

TEST_F(TournamentControllerTest, ThePlayerKeepsTheirIdentityWhereverTheRecordHoldsIt) {
    TournamentData held = Standing({{"bo", 5}, {"me", 3}});
    // The profile among the tournament's players is made equal to internetUserData, so that an
    // identity rebuilt from it can be compared in full.
    held._allPlayersInfo.at(1) = {.player_uid = "me", .name = "Ann", .region = "br"};
    const TournamentControllerData record{._enabel = true,
                                          ._wasShownChangeNameDialog = true,
                                          .internetUserData = {.player_uid = "me", .name = "Ann", .region = "br"},
                                          ._tournamentDatas = {std::make_shared<TournamentData>(held)}};
    // Parses the intact record anew on each call, so every text has exactly one damaged key.
    const auto damaged = [&record](std::string_view key, Json value) {
        Json root = ParseJson(record.ToText()).root;
        return root.Set(key, std::move(value)).ToPrettyText();
    };
    const std::string keptAside = damaged("internetUserData", "me");
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        // The record, and how many tournaments it still holds. An identity that can't be read is the one that the
        // tournament's own entry and profile give.
        {damaged("_tournamentDatas", Json::Object({{"_type", 0}})), 0},
        {damaged("_tournamentDatas", 7), 0},
        {keptAside, 1},
    };
    // The case with the damaged identity must stay last: the score check after the loop needs its
    // tournament, and the check further down expects its text to be the one kept aside.
    for (const auto& [text, tournaments] : cases) {
        Options.entries[std::string(TournamentControllerData::kStoreKey)] = text;
        StartUnregistered(TournamentController::kFirstLevel);
        EXPECT_THAT(TakeProblems().asserts, SizeIs(1)) << text;
        EXPECT_EQ(Saved().internetUserData.ToJson().ToText(), record.internetUserData.ToJson().ToText()) << text;
        EXPECT_THAT(Tournaments()->ActiveTournament(), SizeIs(tournaments)) << text;
        EXPECT_EQ(Game().Get(TournamentControllerData::kBrokenStoreKey), text);
        Refresh();
        // With the uid restored there is nothing to register; a request here would give the player
        // a second identity.
        EXPECT_EQ(Server().Waiting(kCreateUid), 0) << text;
    }
    EXPECT_EQ(Own().scores, 3);

    // A text that is no record at all holds nothing that a later game could take: it doesn't take the place of one
    // kept aside before. Nor does a start that reads the whole record.
    Options.entries[std::string(TournamentControllerData::kStoreKey)] = R"({"_enabel": tr)";
    StartUnregistered(TournamentController::kFirstLevel);
    EXPECT_THAT(TakeProblems().asserts, SizeIs(1));
    // The start before this one has replaced the damaged text, so this one reads a whole record
    // and must leave the text kept aside as it is.
    Restart();
    EXPECT_EQ(Game().Get(TournamentControllerData::kBrokenStoreKey), keptAside);

    // The player's own profile outlasts their row, so that an identity damaged at a later start still finds the name.
    TournamentData left = Standing({{"bo", 5}});
    left._playerData = {.player_uid = "me", .scores = 3};
    // The player has a score and a profile but no row on the leaderboard, so a cleanup that went
    // by rows alone would throw the profile away.
    left._allPlayersInfo.push_back(record.internetUserData);
    TournamentControllerData leftRecord = record;
    leftRecord._tournamentDatas = {std::make_shared<TournamentData>(left)};
    Options.entries[std::string(TournamentControllerData::kStoreKey)] = leftRecord.ToText();
    StartUnregistered(TournamentController::kFirstLevel);
    // Damages the text that the game itself has saved, which proves that the profile got through
    // both loading and saving.
    Json saved = ParseJson(*Game().Get(TournamentControllerData::kStoreKey)).root;
    Options.entries[std::string(TournamentControllerData::kStoreKey)] = saved.Set("internetUserData", 0).ToText();
    StartUnregistered(TournamentController::kFirstLevel);
    EXPECT_THAT(TakeProblems().asserts, SizeIs(1));
    EXPECT_EQ(Saved().internetUserData.ToJson().ToText(), record.internetUserData.ToJson().ToText());
}

TEST_F(TournamentControllerTest, OnlyATournamentWithAScoreIsRemindedOfAndOutlastsItsEnd) {
    for (const int score : {0, 2}) {
        StartWith(Standing({{"me", score}}));
        Game().SetFocus(false);
        // Read while the game is out of focus, when the reminders for the player's absence are in
        // place.
        const auto reminders = Game().GetServices().notifications->Scheduled();
        EXPECT_EQ(std::ranges::count(reminders, GameText(612), &Notification::text), score > 0 ? 1 : 0);

        Restart(2000);
        ASSERT_EQ(Daily() != nullptr, score > 0);
        // Without a score the ended tournament goes from the saved record too, so it can't come
        // back at the next start.
        EXPECT_EQ(Saved()._tournamentDatas.empty(), score == 0);
    }
    EXPECT_FALSE(Daily()->IsRunning());
}

// --- One tournament ---

using OneTournamentTest = TournamentTest;

TEST_F(OneTournamentTest, ALeaderboardKeepsTheScoreThatIsNotSentYet) {
    StartWith(Standing({{"bo", 5}, {"me", 3}}));
    Score(1);
    // The first point is sent at once. These two wait for its reply, so a single request with a
    // delta of 1 is out while 3 points are pending.
    Score(2);
    ASSERT_EQ(Server().Waiting(kChangeScore), 1);

    // While the first point is on its way, the server may or may not have counted it.
    for (const int counted : {3, 4}) {
        // The held score is 3 + 1 + 2 = 6. A server that says 3 hasn't counted the point on its
        // way and one that says 4 has; adding all 3 pending points to the 4 would show 7.
        Daily()->Init();
        Server().Answer(kRunningResults, "t1|900|" + Reply({{"bo", 5}, {"me", counted}}));
        EXPECT_EQ(Own().scores, 6);
        EXPECT_EQ(Own().scoresLocalDeltaCount, 3);
    }
    EXPECT_EQ(Server().Answer(kChangeScore, "1").fields,
              (FormFields{{"uid", "me"}, {"delta", "1"}, {"tournament_uid", "t1"}}));
    // The reply confirms one of the three pending points. The next leaderboard then adds up again:
    // 4 + 2 = 6.
    EXPECT_EQ(Saved()._tournamentDatas.at(0)->_playerData.scoresLocalDeltaCount, 2);
    Server().Answer(kRunningResults, "t1|900|" + Reply({{"bo", 5}, {"me", 4}}));
    EXPECT_EQ(Own().scores, 6);
    EXPECT_EQ(Places(), (Scores{{"me", 1}, {"bo", 2}}));

    // A reply that is no count keeps the score to send again. One above what was sent is what the server counted:
    // sending any of it again would count it twice. It tells nothing of the score won while it was on its way.
    struct Case {
        std::string reply;
        int wonOnTheWay;
        const char* sent;
        int pending;
        bool asksForResults;
    };
    // Each row goes on with the points that the row before left pending. In the fourth, 2 are sent
    // and 1 is won meanwhile; the reply of 4 settles the 2, keeps the 1 and has the leaderboard
    // asked for again.
    for (const Case& test :
         {Case{"-1", 0, "2", 2, false}, Case{"", 0, "2", 2, false}, Case{kErrorPage, 0, "2", 2, false},
          Case{"4", 1, "2", 1, true}, Case{"3", 0, "1", 0, true}}) {
        const long asked = Server().Waiting(kRunningResults);
        Refresh();
        if (test.wonOnTheWay > 0) Score(test.wonOnTheWay);
        EXPECT_EQ(Server().Answer(kChangeScore, test.reply).fields.at(1).second, test.sent) << test.reply;
        EXPECT_THAT(TakeProblems().asserts, SizeIs(1)) << test.reply;
        EXPECT_EQ(Own().scoresLocalDeltaCount, test.pending) << test.reply;
        EXPECT_EQ(Server().Waiting(kRunningResults) - asked, test.asksForResults ? 1 : 0) << test.reply;
    }
    Refresh();
    EXPECT_EQ(Server().Waiting(kChangeScore), 0);
}

TEST_F(OneTournamentTest, AScoreReplyForMoreThanIsStillPendingIsFlagged) {
    // The tournament ends while a non-member's first score is on its way, and the final leaderboard gives the player
    // its last row, with nothing pending, before the reply comes.
    StartWith(Standing({}));
    Score(2);
    Tournaments()->UpdateTournamentTime(2000);
    Server().Answer(kFinalResults, Reply({{"bo", 3}}));
    ASSERT_EQ(Own().scoresLocalDeltaCount, 0);
    // Clears what was reported so far, so that the count below covers the score reply alone.
    TakeProblems();

    Server().Answer(kChangeScore, "2");
    EXPECT_THAT(TakeProblems().asserts, SizeIs(1));
    // Taking the confirmed 2 from nothing pending must not leave -2, which would eat into later
    // points.
    EXPECT_EQ(Own().scoresLocalDeltaCount, 0);
}

/// The player and that many others, each a point above the one before, from 10.
std::vector<std::pair<std::string, int>> Crowd(int players, int ownScore) {
    // With an ownScore below 10 the player is last. The best of 20,000 others has 10 + 19,999 =
    // 20,009 points.
    std::vector<std::pair<std::string, int>> scores{{"me", ownScore}};
    for (int player = 0; player < players; ++player) scores.emplace_back(fmt::format("p{}", player), 10 + player);
    return scores;
}

TEST_F(OneTournamentTest, ALeaderboardKeepsItsBestRowsAndAlwaysTheOwnOne) {
    static constexpr int kKept = 100;
    const auto expectBest = [](int ownPlace) {
        const std::vector<TournamentPlayerData>& rows = Daily()->GetAllPlayersTournamentData();
        ASSERT_THAT(rows, SizeIs(kKept));
        EXPECT_EQ(std::ranges::count(rows, "me", &TournamentPlayerData::player_uid), 1);
        // A player below the best hundred still gets the last kept row and its number, 100,
        // instead of the real place far behind.
        EXPECT_EQ(Own()._number, ownPlace);
        EXPECT_EQ(rows.at(ownPlace - 1).player_uid, "me");
    };

    // A record saved with too long a leaderboard is cut as it is loaded.
    StartWith(Standing(Crowd(300, 3)));
    Score(1);
    expectBest(kKept);
    for (const int ownScore : {3, 1'000'000}) {
        Daily()->Init();
        Server().Answer(kRunningResults, "t1|900|" + Reply(Crowd(20'000, ownScore)));
        expectBest(ownScore > 3 ? 1 : kKept);
        EXPECT_EQ(Daily()->GetAllPlayersTournamentData().front().scores, ownScore > 3 ? ownScore : 20'009);
        const std::string uids = Server().Answer(kUsersInfo, "").fields.at(0).second;
        // Profiles are asked for the kept rows alone: 100 uids have 99 commas between them,
        // however long the reply was.
        EXPECT_EQ(std::ranges::count(uids, ','), kKept - 1);
    }
    EXPECT_THAT(Saved()._tournamentDatas.at(0)->_allPlayersTournamentData, SizeIs(kKept));
    TakeProblems();
}

TEST_F(OneTournamentTest, OnlyTheProfilesOfTheKeptRowsAreKept) {
    const auto expectOneProfileARow = [](const TournamentData& data) {
        // Equal sizes and one match for each row together rule out missing profiles, duplicates
        // and leftovers of players without a row.
        ASSERT_EQ(data._allPlayersInfo.size(), data._allPlayersTournamentData.size());
        for (const TournamentPlayerData& row : data._allPlayersTournamentData) {
            EXPECT_EQ(std::ranges::count(data._allPlayersInfo, row.player_uid, &InternetUserData::player_uid), 1)
                << row.player_uid;
        }
    };
    // A record saved with every profile keeps, as it is loaded, those of the rows that it keeps.
    StartWith(Standing(Crowd(5000, 3)));
    expectOneProfileARow(*Daily()->GetTournamentData());
    expectOneProfileARow(*Saved()._tournamentDatas.at(0));

    // A reply with the profiles of every player, some of them twice, keeps the first of each player in a row. The
    // player's own is among them, though the player is below the best.
    Daily()->Init();
    Server().Answer(kRunningResults, "t1|900|" + Reply(Crowd(20'000, 3)));
    std::vector<std::string> profiles;
    for (const auto& [uid, score] : Crowd(20'000, 3)) {
        profiles.push_back(fmt::format(R"({{"player_uid":"{}","name":"{}","region":"BR"}})", uid, uid));
    }
    // The repeated profiles come last and bear another name, so a later entry that replaced the
    // first would show as "Later".
    profiles.emplace_back(R"({"player_uid":"p19999","name":"Later"})");
    profiles.emplace_back(R"({"player_uid":"me","name":"Later"})");
    Server().Answer(kUsersInfo, fmt::to_string(fmt::join(profiles, "|")));

    expectOneProfileARow(*Daily()->GetTournamentData());
    EXPECT_EQ(Daily()->GetPlayerInfoByUid("p19999")->name, "p19999");
    EXPECT_EQ(Daily()->GetPlayerInfoByUid("me")->region, "br");
    expectOneProfileARow(*Saved()._tournamentDatas.at(0));
    // The size of the saved text depends on the kept rows, not on the 20,000 profiles in the
    // reply.
    EXPECT_LT(Game().Get(TournamentControllerData::kStoreKey)->size(), 100'000U);
    TakeProblems();
}

TEST_F(OneTournamentTest, TheCountdownFollowsOnlyAReadableServerTime) {
    StartWith(Standing({{"me", 3}}));
    // The rows build on each other. The comma in 2,000.5 separates thousands; 2004 is 3.5 above
    // the held time and is passed over, while 1994 is 6.5 below it and is taken. A reply for t2
    // sets t1's time to 0.
    const std::vector<std::pair<std::string, double>> cases = {
        {"t1|2,000.5", 2000.5}, {"t1|2004", 2000.5}, {"t1|1994", 1994}, {"t1|soon", 1994},
        {"t1", 1994},           {kErrorPage, 1994},  {"t2|500", 0},
    };
    for (const auto& [reply, timeLeft] : cases) {
        Daily()->Init();
        Server().Answer(kRunningResults, reply);
        EXPECT_EQ(Daily()->GetTournamentTimeLeft(), timeLeft) << reply;
        EXPECT_EQ(Places(), (Scores{{"me", 1}})) << reply;
    }
    TakeProblems();
}

TEST_F(OneTournamentTest, BannedPlayersTakeNoPlaceButTheOwnEntryDoes) {
    TournamentData data = Standing({{"cheat", 9}, {"me", 6}, {"bo", 5}});
    // Both cheat and the player are marked as banned. The player, now with 7 points, still takes
    // place 1, and bo follows as 2 because cheat uses up no place.
    data._allPlayersInfo[0].ban = data._allPlayersInfo[1].ban = 1;
    StartWith(data);
    Score(1);
    EXPECT_EQ(Places(), (Scores{{"cheat", 999}, {"me", 1}, {"bo", 2}}));
    EXPECT_EQ(Own()._number, 1);
}

TEST_F(OneTournamentTest, AnEndedTournamentPausesBetweenRoundsUntilItGetsAReadableFinal) {
    StartWith(Standing({{"me", 3}}));
    Tournaments()->UpdateTournamentTime(2000);
    Daily()->Init();
    Server().Answer(kRunningResults, "");
    // The empty reply for the running leaderboard leads on to the final one, and a single request
    // for that is out.
    ASSERT_EQ(Server().Waiting(kFinalResults), 1);
    Server().Fail(kFinalResults);

    for (const char* unreadable : {kErrorPage, R"({"error":"busy"})"}) {
        // After a failure or an unreadable reply nothing is sent for the first 5 seconds; the next
        // request is there once 30 more have passed.
        Wait(5);
        EXPECT_EQ(Server().Waiting(kFinalResults), 0);
        Wait(30);
        Server().Answer(kFinalResults, unreadable);
        EXPECT_FALSE(Daily()->IsFinished()) << unreadable;
    }
    Wait(30);
    EXPECT_EQ(
        Server().Answer(kFinalResults, Reply({{"me", 3}, {"bo", 4}})).fields,
        (FormFields{
            {"player_uid", "me"}, {"tournament_uid", "t1"}, {"tournament_name", "Daily"}, {"was_member", "True"}}));
    EXPECT_TRUE(Saved()._tournamentDatas.at(0)->_tournamentFinished);
    EXPECT_EQ(Own()._number, 2);
    // The profiles are asked for in the order of the final places, bo with 4 points before the
    // player with 3.
    EXPECT_EQ(Server().Answer(kUsersInfo, "").fields, (FormFields{{"uids", "bo,me"}}));
    TakeProblems();
}

TEST_F(OneTournamentTest, TheFinalLeaderboardDecidesTheOwnPlace) {
    struct Case {
        const char* name;
        TournamentData held;
        std::string reply;
        int place;
        int score;
    };
    // A score without a row: the player has won points, but no leaderboard has listed them yet.
    TournamentData unseen = Standing({});
    unseen._playerData.scores = 4;
    // A player who took no part gets the last place of the final, 3 of three rows, and place 1 if
    // nothing can be read; that ends the tournament, though a member's would ask again. One who
    // had a row but is missing from the final gets kNoPlace and keeps the score.
    for (const Case& test : {
             Case{"no member", Standing({}), Reply({{"cy", 1}, {"al", 5}, {"bo", 3}}), 3, 0},
             Case{"no member, nothing readable", Standing({}), "junk", 1, 0},
             Case{"scored, but never saw a leaderboard", unseen, Reply({{"me", 4}, {"bo", 3}}), 1, 4},
             Case{"dropped out of it", Standing({{"me", 1}}), Reply({{"bo", 3}}), TournamentPlayerData::kNoPlace, 1},
         }) {
        StartWith(test.held);
        Tournaments()->UpdateTournamentTime(2000);
        Server().Answer(kFinalResults, test.reply);
        EXPECT_TRUE(Daily()->IsFinished()) << test.name;
        EXPECT_EQ(Own()._number, test.place) << test.name;
        EXPECT_EQ(Own().scores, test.score) << test.name;
        TakeProblems();
    }
}

}  // namespace
}  // namespace lake
