/*
 * Plays whole tournaments between a running game and a TournamentServer that lives in the test
 * itself. There is one game at a time: SwitchTo stops it and points it at another player's data
 * folder, and Start or Restart then brings it up as that player, while the server keeps its own
 * folder throughout. The server's time is the field Now, which a test moves by hand to end a
 * tournament; the game's time passes separately, through Wait and Restart.
 */
#include <array>
#include <atomic>
#include <optional>

#include "live/tournament/TournamentTest.h"
#include "platform/scene/Node.h"
#include "tournament-server/TournamentServer.h"

namespace lake {
namespace {

constexpr int kLength = 3600;

/// Real games against the real stand-in server.
class TournamentOverLoopbackTest : public TournamentTest {
protected:
    TournamentOverLoopbackTest() { StartServer(); }

    void StartServer() {
        // On the first start _port is 0 and the port that the server reports is kept. A later
        // start asks for that same port, so a game that was given the earlier url finds the server
        // again.
        Service.emplace(TournamentServerOptions{
            .dataFolder = Folder / "server", .port = _port, .length = kLength, .clock = [this] { return Now.load(); }});
        _port = Service->Port();
        Options.serverUrl = Service->Url();
    }

    void SwitchTo(const std::string& player) {
        Stop();
        Options.dataFolder = Folder / player;
    }

    void Join(const std::string& player) {
        SwitchTo(player);
        Start(ProfileAtLevel(TournamentController::kFirstLevel));
        ASSERT_TRUE(WaitUntil([] { return Daily() && !Tournaments()->GetUserName().empty(); }));
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const TournamentPlayerData& row : Daily()->GetAllPlayersTournamentData()) {
            const InternetUserData* profile = Daily()->GetPlayerInfoByUid(row.player_uid);
            names.push_back(profile ? profile->name : "");
        }
        return names;
    }

    // Folder and Now stand before Service so that they are destroyed after it: the server works in
    // the folder, and its clock reads Now through this.
    TempFolder Folder;
    std::atomic<std::int64_t> Now = 1000;
    std::optional<TournamentServer> Service;

private:
    int _port = 0;
};

TEST_F(TournamentOverLoopbackTest, ThreePlayersSeeEachOtherAndClaimTheirOwnChests) {
    struct Player {
        std::string name;
        int wins;
        const char* chest;
        int coins;
    };
    const std::array<Player, 3> players{
        {{"Ann", 2, "Prize_2", 5000}, {"Боря", 5, "Prize_1", 10'000}, {"Cy", 2, "Prize_3", 3000}}};
    // Боря leads with 5 points. Ann and Cy tie at 2, and Ann, who scored first, is expected ahead.
    const auto seesEveryone = [] { return Names() == std::vector<std::string>{"Боря", "Ann", "Cy"}; };

    for (const Player& player : players) {
        Join(player.name);
        for (int win = 0; win < player.wins; ++win) {
            ASSERT_TRUE(Score(1));
            // A delta of 0 means that the point was delivered. Without this wait the next SwitchTo
            // could stop the game with a point still unsent.
            ASSERT_TRUE(WaitUntil([] { return Own().scoresLocalDeltaCount == 0; }));
        }
        Tournaments()->WasShowChangeNameDialog();
        Tournaments()->ChangeUserName(player.name);
        ASSERT_TRUE(WaitUntil([&] { return Utility::Contains(Names(), player.name); }));
    }
    SwitchTo("Ann");
    Start();
    EXPECT_TRUE(WaitUntil(seesEveryone));

    // The server's time moves once for all three players, by 3610 against a length of 3600,
    // whereas each player's game is given the same span by its own Restart.
    Now += kLength + 10;
    for (const Player& player : players) {
        SwitchTo(player.name);
        Restart(kLength + 10);
        ASSERT_TRUE(WaitUntil([&] { return Daily()->IsFinished() && seesEveryone(); })) << player.name;
        const int coins = Profile().Coins();
        OpenLeaderboard();
        // Taken before the tap, since the check below is that this very node has moved from its
        // row to the reward dialog.
        const Ref<Node> chest =
            Dialogs().GetDialogByType(DialogType::Tournament)->GetNode().FindDescendant(player.chest);
        Tap("PlayButton");
        EXPECT_THAT(chest->Path(), testing::HasSubstr("/Reward/")) << player.name;
        EmptyChest();
        EXPECT_EQ(Profile().Coins() - coins, player.coins) << player.name;
        EXPECT_TRUE(WaitUntil([] { return Daily() && Daily()->IsRunning() && CanTap("DailyButton"); }));
    }
}

TEST_F(TournamentOverLoopbackTest, ScoreWonWhileTheServerIsDownArrivesOnceItIsBack) {
    Join("Ann");
    Service.reset();
    Score(1);
    Score(1);
    Wait(1);
    Restart(60);
    EXPECT_EQ(Own().scoresLocalDeltaCount, 2);
    TakeProblems();

    StartServer();
    const auto isDelivered = [] { return Own().scoresLocalDeltaCount == 0 && Own()._number == 1; };
    // A send may fall due as late as one full TimeToSendRequest from now; the 5 seconds leave room
    // for the exchange itself.
    ASSERT_TRUE(WaitUntil(isDelivered, TournamentController::TimeToSendRequest + 5));
    EXPECT_EQ(Own().scores, 2);
}

}  // namespace
}  // namespace lake
