/*
 * Drives the tournament screens with taps, drags and typed keys, and checks the labels, rows,
 * coins and requests that follow. Each test stores a prepared tournament through StartWith, which
 * also puts the scripted server in place, so a reply comes at the moment the test calls Answer and
 * the screens can be examined before and after it. Restart is used where a result must come from
 * what was saved and not from memory.
 */
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "live/tournament/TournamentTest.h"
#include "meta/carousel/BaseScreen.h"
#include "meta/carousel/ScrollScreen.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"

namespace lake {
namespace {

class TournamentScreensTest : public TournamentTest {
protected:
    /// Twenty players, of whom "me" has that place.
    static TournamentData Crowd(int ownPlace) {
        Scores scores;
        for (int place = 1; place <= 20; ++place) {
            // Scores fall from 29 to 10 without a tie, so the order by score is the order by
            // place. The own uid replaces a number: Crowd(5) has p4, me, p6 and no p5.
            scores.emplace_back(place == ownPlace ? "me" : fmt::format("p{}", place), 30 - place);
        }
        return Standing(scores);
    }

    // Works on its own copy and sets the time and the flag together. The game then starts with a
    // tournament that can be claimed at once, with no final results to answer first.
    static TournamentData Finished(TournamentData data) {
        data._tournamentTimeLeft = 0;
        data._tournamentFinished = true;
        return data;
    }

    static Node& Rows() {
        // Needs the leaderboard to be open. Rows follow the places from the top, so child 0 is the
        // best player shown.
        return *Dialogs().GetDialogByType(DialogType::Tournament)->GetNode().FindDescendant("ContentRoot");
    }
};

TEST_F(TournamentScreensTest, AWonLevelScoresOnceAndThePlaceChangesAsItsStarLands) {
    // Both have 3 points and "bo" is listed first, so the player starts at place 2, and a single
    // point is enough for place 1.
    StartWith(Standing({{"bo", 3}, {"me", 3}}));
    OpenLevelStart();
    PlayLevel();
    TapFirstCard();
    TapFirstCard();
    ASSERT_TRUE(WaitForDialog(DialogType::Win));
    // The second field of the request is the number of points sent: one for the won level, though
    // two cards were tapped.
    EXPECT_EQ(Server().Answer(kChangeScore, "1").fields.at(1).second, "1");
    EXPECT_EQ(Own().scores, 4);

    Wait(8);
    Tap("ButtonContinue");
    // The score is already 4, but the badge must first show the old place 2 and turn to 1 later,
    // so the two values are awaited one after the other.
    ASSERT_TRUE(WaitUntil([] { return !TextOf("NumberBadge/Count").empty(); }));
    EXPECT_EQ(TextOf("NumberBadge/Count"), "2");
    EXPECT_TRUE(WaitUntil([] { return TextOf("NumberBadge/Count") == "1" && CanTap("DailyButton"); }));
}

TEST_F(TournamentScreensTest, TheClaimWaitsForTheFinalLeaderboardAndPaysItsPlaceOnce) {
    StartWith(Crowd(1));
    // The tournament had 1000 seconds left, so 2000 end it. Its final results have not been
    // answered yet, and the button must therefore still offer play and no prize.
    Tournaments()->UpdateTournamentTime(2000);
    OpenLeaderboard();
    EXPECT_EQ(TextOf("PlayButton/Label"), "Play");
    Tap("ButtonClose");
    ASSERT_TRUE(WaitForNoDialog());

    // The final results overrule the leaderboard known so far: the own 29 points stood first in
    // Crowd(1), and now 40 and 35 stand above them, which makes place 3.
    Server().Answer(kFinalResults, Reply({{"p2", 40}, {"p3", 35}, {"me", 29}}));
    EXPECT_EQ(TextOf("NumberBadge/Count"), "3");
    const UserSaveData before = SavedProfile();
    OpenLeaderboard();
    // A leaderboard with a prize to claim can't be closed, so the claim is the way out of it.
    EXPECT_FALSE(CanTap("ButtonClose"));
    EXPECT_EQ(TextOf("PlayButton/Label"), "Claim prize");
    Tap("PlayButton");
    EmptyChest();
    EXPECT_FALSE(CanTap("DailyButton"));

    // The profile is read after a restart, so the prize must have been saved, and the tournament
    // must not come back to pay a second time.
    Restart();
    const UserSaveData after = SavedProfile();
    EXPECT_EQ(Daily(), nullptr);
    EXPECT_EQ(after.coins - before.coins, 3000);
    EXPECT_NEAR(after.unlimFreStart - before.unlimFreStart, 3600, 10);
    EXPECT_EQ(after.startMagnet - before.startMagnet, 1);
    EXPECT_EQ(after.startRocket - before.startRocket, 1);
    EXPECT_EQ(after.startShield - before.startShield, 1);
}

TEST_F(TournamentScreensTest, ThePlaceIsPaidWithoutTheOwnProfile) {
    TournamentData data = Finished(Crowd(10));
    // The own row stays in the leaderboard while the profile behind it is gone. The name must then
    // come from the player's own stored data: "Ann", and not the "me" that the leaderboard's
    // profiles carry.
    std::erase_if(data._allPlayersInfo, [](const InternetUserData& profile) { return profile.player_uid == "me"; });
    StartWith(data);
    const int coins = Profile().Coins();
    OpenLeaderboard();
    EXPECT_EQ(TextOf("DummyToPlayerObject/Root/PlayerNameLabel"), "Ann");
    Tap("PlayButton");
    EmptyChest();
    // Place 10 is the last with a prize; the next test shows place 11 without one.
    EXPECT_EQ(Profile().Coins() - coins, 1000);
}

TEST_F(TournamentScreensTest, AFinishedTournamentWithoutAPrizeMakesWayForTheNext) {
    TournamentData withoutLeaderboard = Standing({});
    withoutLeaderboard._playerData.scores = 4;
    // Place 11 lies just past the prizes and leaves by the play button. The other tournament has
    // points but no rows at all, so its dialog can merely be closed.
    const std::vector<std::pair<TournamentData, const char*>> cases = {{Crowd(11), "PlayButton"},
                                                                       {withoutLeaderboard, "ButtonClose"}};
    for (const auto& [data, button] : cases) {
        StartWith(Finished(data));
        const int coins = Profile().Coins();
        Tap("DailyButton");
        Tap(button);
        ASSERT_TRUE(WaitForNoDialog());
        EXPECT_EQ(Profile().Coins(), coins);

        // 7300 seconds are two hours and 100 seconds. The caption shows whole hours, and the spare
        // 100 seconds keep it at "2h" while the test runs.
        Server().Answer(kActiveList, "Daily_t2_7300");
        Tap("DailyButton");
        ASSERT_TRUE(WaitForDialog(DialogType::TournamentAbout));
        EXPECT_EQ(TextOf("DailyButton/Caption/TimeLabel"), "2h");
        Tap("TournamentAbout/Body/ButtonPlay");
        EXPECT_TRUE(WaitForDialog(DialogType::LevelStart));
    }
}

TEST_F(TournamentScreensTest, ALeaderboardOutlivesItsTournamentAndThenPaysNothing) {
    StartWith(Finished(Crowd(1)));
    const int coins = Profile().Coins();
    OpenLeaderboard();
    Refresh();
    // This reply is handled while the leaderboard is open, so the button below is tapped when the
    // tournament behind the dialog is already gone.
    Server().Answer(kUsersInfo, "");
    Tap("PlayButton");
    EXPECT_TRUE(WaitForNoDialog());
    EXPECT_EQ(Profile().Coins(), coins);
}

TEST_F(TournamentScreensTest, NamesArePlainTextCutToTheirBoxAndTheBannedHaveNoRow) {
    // Index 0 is p1 and index 1 is p2. With p1 banned, 19 rows remain and p2 moves up into the
    // first.
    TournamentData data = Crowd(5);
    data._allPlayersInfo[0].ban = 1;
    // The tags must appear as typed characters and not act as markup, and 300 wide letters are far
    // more than the box holds, so the label has to cut them.
    data._allPlayersInfo[1].name = "<b>" + std::string(300, 'W') + "</b>\n\n<color=#ff0000>";
    data._allPlayersInfo[1].region = "../ui/panel";
    StartWith(data);
    OpenLeaderboard();

    ASSERT_EQ(Rows().ChildCount(), 19);
    const Text& name = *Rows().Child(0).FindDescendant("PlayerNameLabel")->Get<Text>();
    EXPECT_THAT(name.VisibleText(), testing::StartsWith("<b>WWW"));
    EXPECT_TRUE(name.Fits());
    // Prizes go by the rows shown: p2 gets the first chest, and p11, now tenth, gets the last
    // kind. Child 10 is p12, whose place for a chest stays empty.
    EXPECT_NE(Rows().Child(0).FindDescendant("Prize_1"), nullptr);
    EXPECT_NE(Rows().Child(9).FindDescendant("Prize_4"), nullptr);
    EXPECT_EQ(Rows().Child(10).FindDescendant("RewardDummy")->ChildCount(), 0);
}

TEST_F(TournamentScreensTest, TheOwnRowIsPinnedUntilScrolledToAndAChestShowsItsPrizeUntilTheNextTap) {
    StartWith(Crowd(20));
    OpenLeaderboard();
    // The bubble is attached to the row of the tapped chest, here the second place, so its holder
    // tells whether the bubble is open.
    const Node& bubbleHolder = *Rows().Child(1).FindDescendant("RewardListDummy");
    Tap("Prize_2");
    Wait(0.5);
    ASSERT_EQ(bubbleHolder.ChildCount(), 1);
    EXPECT_EQ(TextOf("coins/Root/Figure/CountLabel"), "5000");
    Tap("Prize_2");
    Wait(0.5);
    EXPECT_EQ(bubbleHolder.ChildCount(), 0);

    // Place 20 is out of view at first, and the player's row is held in DummyToPlayerObject. A tap
    // on it scrolls the list to the end, where the row's Root then sits under child 19.
    Tap("DummyToPlayerObject/Root");
    Wait(0.5);
    EXPECT_NE(Rows().Child(19).Find("Root"), nullptr);

    Tap("TipsRushAboutButton");
    Tap("TournamentAbout/Body/ButtonClose");
    Tap("PlayButton");
    EXPECT_TRUE(WaitForDialog(DialogType::LevelStart));
}

TEST_F(TournamentScreensTest, TheNameEditorIsOfferedOnceAndSendsOnlyLettersAndDigits) {
    StartWith(Standing({{"me", 1}}), /*wasNameOffered=*/false);
    OpenLeaderboard();
    ASSERT_TRUE(WaitForDialog(DialogType::ChangeName));
    const Vec2 field =
        Dialogs().GetDialogByType(DialogType::ChangeName)->GetNode().FindDescendant("UserNameInput")->Position();
    Game().Tap(field);
    // Three presses empty the field that held "Ann". Applying an empty field must bring the old
    // name back.
    for (int letters = 0; letters < 3; ++letters) Game().PressKey(Key::Backspace);
    Tap("ApllyButton");
    EXPECT_EQ(TextOf("UserNameInput/Label"), "Ann");

    Game().Tap(field);
    // The blank, the bar and the exclamation mark are dropped, while é counts as a letter, so
    // "Ann" becomes "AnnLée2". The bar matters most, as it separates the records of a reply.
    Game().Type(" Lée|2!");
    Tap("ApllyButton");
    EXPECT_EQ(TextOf("PlayerNameLabel"), "AnnLée2");
    EXPECT_EQ(Server().Answer(kCreateUid, "me").fields.at(0).second, "AnnLée2");
    EXPECT_EQ(Server().Waiting(kUsersInfo), 1);
    EXPECT_EQ(Saved().internetUserData.name, "AnnLée2");

    Tap("Tournament/Header/ButtonClose");
    ASSERT_TRUE(WaitForNoDialog());
    OpenLeaderboard();
    // A count of 1 means that the leaderboard opened alone, without the name editor on top.
    EXPECT_EQ(Dialogs().CountDialogs(), 1);
}

TEST_F(TournamentScreensTest, TheNameEditorCountsWhatItKeepsAndShakesAtWhatItRefuses) {
    StartWith(Standing({{"me", 1}}), /*wasNameOffered=*/false);
    // Set through the controller and not through the editor, which is how a blank gets into the
    // stored name.
    Tournaments()->ChangeUserName("Ann 12");
    Server().Answer(kCreateUid, "me");
    OpenLeaderboard();
    ASSERT_TRUE(WaitForDialog(DialogType::ChangeName));
    const Node& editor = Dialogs().GetDialogByType(DialogType::ChangeName)->GetNode();
    const Animator& rule = *editor.FindDescendant("Rule")->Get<Animator>();
    const Vec2 field = editor.FindDescendant("UserNameInput")->Position();
    EXPECT_EQ(TextOf("Rule/Length"), "6/15");

    // The stored name may hold a blank; putting it back into an emptied field refuses nothing.
    Game().Tap(field);
    for (int letters = 0; letters < 6; ++letters) Game().PressKey(Key::Backspace);
    EXPECT_EQ(TextOf("Rule/Length"), "0/15");
    Wait(1);
    Tap("ApllyButton");
    Wait(0.1);
    EXPECT_EQ(TextOf("Rule/Length"), "6/15");
    EXPECT_EQ(rule.StateName(), "rest");

    Game().Tap(field);
    struct Step {
        std::string typed, kept, length, rule;
    };
    // Each step continues from the text that the step before has left. Seven letters take the
    // length from 7 to 14, "j" fills the last place and plays "full", and "k" is dropped with the
    // rule at rest.
    for (const auto& [typed, kept, length, ruleState] : std::vector<Step>{
             {"a", "Ann12a", "6/15", "rest"},  // the stored blank goes at the first change, unasked
             {"b", "Ann12ab", "7/15", "rest"},
             {"!", "Ann12ab", "7/15", "refuse"},
             {"cdefghi", "Ann12abcdefghi", "14/15", "rest"},
             {"j", "Ann12abcdefghij", "15/15", "full"},
             {"k", "Ann12abcdefghij", "15/15", "rest"},
         }) {
        Game().Type(typed);
        Wait(0.1);
        EXPECT_EQ(TextOf("UserNameInput/Label"), kept) << typed;
        EXPECT_EQ(TextOf("Rule/Length"), length) << typed;
        EXPECT_EQ(rule.StateName(), ruleState) << typed;
        // Gives the rule time to return to "rest", so that the state read in the next step was
        // caused by that step's typing.
        Wait(1);
    }
}

TEST_F(TournamentScreensTest, TheOptionsScreenRenamesThePlayerHoweverTheEditEnds) {
    StartWith(Standing({}));
    // Looks the node up whenever it is called, so an ending gets the position that holds while the
    // options page is open.
    const auto at = [](std::string_view name) { return World::Get().Root().FindDescendant(name)->Position(); };
    const std::vector<std::pair<std::string, std::function<void(Driver&)>>> endings{
        {"Ann1", [](Driver& game) { game.PressKey(Key::Return); }},
        {"Ann12",
         [](Driver& game) {
             game.Tap(Carousel()->GetScreenByType(TypeScreen::OPTIONS)->GetNode().FindDescendant("Header")->Position());
         }},
        {"Ann123", [&](Driver& game) { game.Tap(at("TabHome")); }},
        // The page goes out of view with the finger still on the field.
        {"Ann1234", [&](Driver& game) { game.Drag(at("NameUserInput"), at("NameUserInput") + Vec2(700, 0), 0.3f); }},
    };
    for (std::size_t typed = 0; typed < endings.size(); ++typed) {
        const auto& [sent, end] = endings[typed];
        SCOPED_TRACE(sent);
        // Opened anew in each pass, because some endings leave the options page.
        Tap("TabOptions");
        Wait(1);
        Game().Tap(at("NameUserInput"));
        // The blank and the exclamation mark are dropped and one digit stays, so the name grows by
        // a digit per pass: Ann1, Ann12, Ann123, Ann1234.
        Game().Type(fmt::format(" {}!", typed + 1));
        end(Game());
        Wait(1);
        EXPECT_EQ(Server().Answer(kCreateUid, "me").fields.at(0).second, sent);
        Wait(1);
    }
}

/// The store of a game that is killed just after it has written that the tournament is gone.
class StoreCutOffAtTheClaim final : public Store {
public:
    explicit StoreCutOffAtTheClaim(std::unique_ptr<Store> store) : _store(std::move(store)) {}

    std::optional<std::string> Get(std::string_view key) override { return _store->Get(key); }
    bool Set(std::string_view key, std::string_view value) override {
        // The flag is tested before it is set, so the write that first drops "t1" still goes
        // through and is the last to do so. Later writes under any key are refused for good, while
        // reads go on working.
        if (_isCutOff) return false;
        _isCutOff = key == TournamentControllerData::kStoreKey && value.find("t1") == std::string_view::npos;
        return _store->Set(key, value);
    }

private:
    std::unique_ptr<Store> _store;
    bool _isCutOff = false;
};

TEST_F(TournamentScreensTest, AKillDuringTheClaimLosesNoPrize) {
    TournamentData won = Standing({{"me", 3}});
    won._tournamentTimeLeft = 0;
    won._tournamentFinished = true;
    StartWith(won);
    const int coins = Profile().Coins();
    std::unique_ptr<Store>& store = Game().GetServices().store;
    // The wrapper takes over the old store before the slot is assigned. This comes after
    // StartWith, so the start itself is saved normally.
    store = std::make_unique<StoreCutOffAtTheClaim>(std::move(store));
    OpenLeaderboard();
    Tap("PlayButton");
    EmptyChest();

    Restart();
    EXPECT_EQ(Daily(), nullptr);
    // Whatever was written after the tournament's removal is lost, so more coins here prove that
    // the prize was saved no later than that removal.
    EXPECT_GT(Profile().Coins(), coins);
}

TEST_F(TournamentScreensTest, TheNameThatANewPlayerIsGivenMakesRoomForTheirOwn) {
    StartWith(Standing({}));
    Tournaments()->ChangeUserName("Player me");
    Server().Answer(kCreateUid, "me");
    Tap("TabOptions");
    Wait(1);
    // Typing into the given name replaces it, so "Bo" is sent and not "Player meBo". A name the
    // player chose is extended instead: "b" makes "Bob".
    for (const auto& [typed, sent] : {std::pair{"Bo", "Bo"}, {"b", "Bob"}}) {
        Game().Tap(World::Get().Root().FindDescendant("NameUserInput")->Position());
        Game().Type(typed);
        Game().PressKey(Key::Return);
        EXPECT_EQ(Server().Answer(kCreateUid, "me").fields.at(0).second, sent);
    }
}

}  // namespace
}  // namespace lake
