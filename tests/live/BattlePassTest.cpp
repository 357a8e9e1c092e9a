/*
 * Checks the battle pass from its reward table up to its dialog, icon and key box. Keys are first
 * pending, then applied when the dialog opens: pending ones move the icon, while applied ones
 * unlock chains. The tests start the game inside a prepared season, shift the clock past its end,
 * and compare the player's belongings with the sum of the rewards still open. A season that has
 * ended stays until the player has seen it, and its unclaimed rewards are paid before the next one
 * takes its place.
 */
#include <fmt/format.h>

#include "live/EventsTest.h"
#include "live/battlepass/BattlePass.h"
#include "live/battlepass/BattlePassBox.h"
#include "live/battlepass/BattlePassChainMain.h"
#include "live/battlepass/BattlePassIcon.h"
#include "live/battlepass/BattlePassRewardIcon.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"

namespace lake {
namespace {

using testing::ElementsAreArray;
using enum BattlePassTypeCost;

std::string Describe(const BattlePassRewardInfo& reward) {
    constexpr std::array kNames{"coins", "generator", "booster", "unlimited", "joker", "starts", "?", "undo", "main"};
    // A reward is measured by its count or, if that is zero, by its time in seconds: "starts 600"
    // is ten minutes. Which booster it is stays out of the text, as that varies with the season.
    const float amount = reward.Count > 0 ? static_cast<float>(reward.Count) : reward.Time;
    return fmt::format("{} {}", kNames.at(static_cast<std::size_t>(reward.Type)), amount);
}

TEST(BattlePassChains, EverySeasonHasTheSameRewards) {
    // The number before the colon is the total of keys that completes the chain. The third chain
    // ends at 10 and the fourth at 19, so the fourth takes 9 keys.
    const std::vector<std::string> expected{
        "1: booster 1, generator 500",  "4: booster 1, booster 1",        "10: booster 1, booster 1",
        "19: undo 1, booster 1",        "29: starts 600, coins 500",      "39: booster 1, undo 1",
        "49: booster 1, booster 1",     "59: booster 1, booster 1",       "69: undo 1, booster 1",
        "79: starts 900, coins 1000",   "89: joker 1, booster 2",         "99: booster 1, booster 2",
        "109: booster 1, booster 2",    "119: booster 1, undo 1",         "129: starts 1200, coins 1500",
        "139: undo 1, booster 2",       "149: coins 500, booster 2",      "159: booster 1, booster 2",
        "169: booster 1, undo 1",       "179: starts 1500, coins 2000",   "189: booster 1, unlimited 600",
        "199: undo 1, unlimited 600",   "209: coins 1000, unlimited 600", "219: booster 1, undo 3",
        "229: starts 1800, coins 2500", "239: booster 1, unlimited 600",  "249: booster 1, unlimited 600",
        "259: undo 1, unlimited 600",   "269: coins 1500, undo 3",        "279: main"};
    std::vector<std::string> rows;
    for (const BattlePassChainInfo& chain : BuildBattlePassChains(4711)) {
        const std::string rewards =
            chain.IsMainChain() ? "main" : Describe(*chain._freeReward) + ", " + Describe(*chain._payReward);
        rows.push_back(fmt::format("{}: {}", KeysThroughChain(chain.Id), rewards));
    }
    EXPECT_THAT(rows, ElementsAreArray(expected));
}

TEST(BattlePassChains, BoostersFollowTheIdAndNeverStandNextToTheirLike) {
    EXPECT_EQ(BuildBattlePassChains(100), BuildBattlePassChains(100));
    EXPECT_NE(BuildBattlePassChains(100), BuildBattlePassChains(101));

    // Rewards that are no boosters share the value NONE, and may stand side by side.
    const auto clash = [](const auto& one, const auto& other) {
        return one->TypeBooster != BattlePassTypeBooster::NONE && one->TypeBooster == other->TypeBooster;
    };
    for (int sid = 100; sid < 150; ++sid) {
        const auto chains = BuildBattlePassChains(sid);
        // Starts at 1 because each chain is compared with the one before it, and stops short of
        // the main chain.
        for (std::size_t id = 1; id < kBattlePassMainChainId; ++id) {
            const BattlePassChainInfo& chain = chains[id];
            EXPECT_FALSE(clash(chain._freeReward, chains[id - 1]._freeReward) ||
                         clash(chain._payReward, chains[id - 1]._payReward) ||
                         clash(chain._payReward, chain._freeReward))
                << "season " << sid << ", chain " << id;
        }
    }
}

class BattlePassTest : public EventsTest {
protected:
    // The sum of the table's rewards plus the main one, without the generator that InSeason marks
    // as received. Ordinary chains give 10'500 coins and the main one 10'000. Their free starts
    // last 6000 seconds, so 100 minutes, and the main one adds 10.
    static constexpr Wealth kWholeSeason{20'500, 1, 14, 42, 60, 110};

    // A season with a day left whose explanation has been shown. The applied keys already unlock
    // chains, while the pending ones are still waiting for the dialog to be opened.
    static UserSaveData InSeason(int applied, int pending = 0) {
        UserSaveData profile = PennilessAt(50);
        profile.battlePassInfo = {._wasGenerrate = true,
                                  ._sid = 123,
                                  ._wasShownAboutDialog = true,
                                  ._remainingActiveTime = kDay,
                                  ._currentProgress = applied,
                                  ._colectedProgress = pending,
                                  ._receivedRewardIds = {"0_Pay"}};
        return profile;
    }

    // Refers to the profile of the running game, so a write takes effect at once. It is fetched
    // anew for every use, since a restart may replace the profile.
    static BattlePassInfo& Season() { return Profile().GetBattlePassInfo(); }

    void OpenPass() const {
        Tap("BattlePassIcon");
        ASSERT_TRUE(WaitUntil([] { return CanTap("BattlePassInfoButton"); }));
    }

    /// Taps the lowest button of that name in view.
    void TapLowest(std::string_view name) const {
        const std::vector<ReachableButton> buttons = ReachableButtons(name);
        ASSERT_FALSE(buttons.empty());
        Game().Tap(std::ranges::min(buttons, {}, [](const auto& button) { return button.point.y; }).point);
        Wait(0.5);
    }
};

TEST_F(BattlePassTest, TheFirstSeasonOpensAtLevel50AndIsExplainedOnce) {
    UserSaveData profile = PennilessAt(49);
    profile.battlePassInfo = {};
    Start(profile);
    EXPECT_FALSE(Season()._wasGenerrate);

    Profile().CurrentLevelId = 50;
    Restart();
    ASSERT_TRUE(WaitForDialog(DialogType::BattlePassAbout));
    EXPECT_FALSE(CurrentBattlePass().BattlePassIcon);
    EXPECT_EQ(CurrentBattlePass().BattlePassChainInfos(), BuildBattlePassChains(Season()._sid));
    // The first explanation of a season comes with an hour of free starts.
    EXPECT_EQ(Owned(), Wealth{.freeStartMinutes = 60});
    Tap("ButtonClose");
    EXPECT_TRUE(WaitUntil([] { return CanTap("BattlePassIcon"); }));

    Restart();
    EXPECT_EQ(Dialogs().CountDialogs(), 0);
    Tap("BattlePassIcon");
    EXPECT_TRUE(WaitForDialog(DialogType::BattlePassAbout)) << "a season without keys has nothing else to show";
}

TEST_F(BattlePassTest, PendingKeysCountForTheIconButUnlockNothing) {
    Start(InSeason(5, 6));
    const BattlePass& pass = CurrentBattlePass();
    EXPECT_EQ(pass.GetCurrentChain(false).Id, 2);
    EXPECT_EQ(pass.GetCurrentChain(true).Id, 3);
    // Together there are 11 keys: one past the 10 that end chain 2, out of the 9 that chain 3
    // needs.
    EXPECT_FLOAT_EQ(pass.GetProgressToNextChain(), 1.f / 9);
    EXPECT_FALSE(pass.IsChainUnlock(2));
    // The badge counts rewards within reach of all 11 keys: one in chain 0, whose Pay reward is
    // taken, and two each in chains 1 and 2.
    EXPECT_EQ(TextOf("Marker/Badge/Count"), "5");

    // Together with the 5 applied keys this makes 278, one short of the 279 that complete the
    // pass.
    Season()._colectedProgress = 273;
    EXPECT_FALSE(pass.IsCompleted(true));
    CurrentBattlePass().AddProgress(1);
    EXPECT_TRUE(pass.IsCompleted(true));
    EXPECT_FALSE(pass.IsCompleted(false));

    LeaveFor(2 * kDay);
    CurrentBattlePass().AddProgress(1);
    EXPECT_EQ(Season()._colectedProgress, 274) << "keys won after the end are dropped";
}

TEST_F(BattlePassTest, TheIconsRingIsHeldFullOnlyByPendingKeysThatEndAChain) {
    struct Case {
        int applied;
        int pending;
        float share;
    };
    // 10 and 9 make 19, exactly the end of a chain, so the ring stays full until the keys are
    // applied. With 279 already applied nothing is pending and it is empty. 270 is one key into a
    // chain of ten.
    for (const auto& [applied, pending, share] :
         {Case{5, 6, 1.f / 9}, Case{10, 9, 1}, Case{269, 10, 1}, Case{279, 0, 0}, Case{270, 0, 0.1f}}) {
        Start(InSeason(applied, pending));
        const Node* ring = CurrentBattlePass().BattlePassIcon->GetNode().FindDescendant("Progress");
        // The visible part of the ring runs from 0.15 to 0.9, so a share of 1/9 fills about 0.233.
        EXPECT_FLOAT_EQ(ring->Get<Image>()->FillAmount, 0.15f + 0.75f * share) << applied << " + " << pending;
    }
}

TEST_F(BattlePassTest, TheMainRewardCountsPendingKeysAndItsPointStaysUnlit) {
    Start(InSeason(278));
    OpenPass();
    const Node& list = *Dialogs().GetDialogByType(DialogType::BattlePass)->GetNode().FindDescendant("ChainsConttainer");
    const auto isLit = [&list](std::string_view row) {
        return list.FindDescendant(row)->FindDescendant("PointfieldGreen")->IsActive();
    };
    auto& mainRow = *list.FindDescendant("ChainMain")->Get<BattlePassChainMain>();

    mainRow.TakePayReward();
    Wait(0.5);
    EXPECT_EQ(TextOf("LockTooltip/Label"), GameText(1100));
    // The 279th key is only pending, yet the main reward can be taken.
    Season()._colectedProgress = 1;
    mainRow.TakePayReward();
    EXPECT_EQ(Owned(), (Wealth{.coins = 10'000, .boosters = 9, .freeStartMinutes = 10}));

    // No chain lies past the main one, so its point has nothing to show.
    CurrentBattlePass().TransferCollectedProgress();
    mainRow.InitStay(false, 0);
    EXPECT_FALSE(isLit("ChainMain"));
    EXPECT_TRUE(isLit("ChainSimple"));
}

TEST_F(BattlePassTest, TheDialogAppliesKeysAndPaysEachTappedRewardOnce) {
    Start(InSeason(0, 5));
    OpenPass();
    EXPECT_EQ(Season()._currentProgress, 5) << "no tap is taken before the key has arrived";
    Wait(2);
    // Five keys are one past the 4 that end chain 1, and chain 2 takes 6, from 4 to 10.
    EXPECT_EQ(TextOf("Banner/Bar/Label"), "1/6");

    TapLowest("RewardFreeButton");
    // The button is still there after the first tap, but its reward has been taken and is not paid
    // again.
    TapLowest("RewardFreeButton");
    EXPECT_EQ(Owned(), Wealth{.boosters = 1});

    // This button belongs to a chain that is not unlocked yet, so the tap brings up the hint and
    // pays nothing.
    Game().Tap(ReachableButtons("RewardPayButton").at(1).point);
    Wait(0.5);
    EXPECT_EQ(TextOf("LockTooltip/Label"), GameText(1100));
    EXPECT_EQ(Owned(), Wealth{.boosters = 1});

    Tap("BattlePassInfoButton");
    Tap("ButtonClose");
    Tap("CloseButton");
    ASSERT_TRUE(WaitForNoDialog());
    // What remains are the two rewards of chain 1.
    EXPECT_EQ(TextOf("Marker/Badge/Count"), "2");
    EXPECT_THAT(SavedProfile().battlePassInfo._receivedRewardIds, testing::ElementsAre("0_Pay", "0_Free"));
    ExpectMenuAnswers();
}

TEST_F(BattlePassTest, AnEndedSeasonWaitsToBeSeenPaysWhatIsLeftAndMakesWayForTheNext) {
    Start(InSeason(279));
    OpenPass();
    Tap("RewardButton");
    EXPECT_EQ(Owned(), (Wealth{.coins = 10'000, .boosters = 9, .freeStartMinutes = 10}));

    Restart(2 * kDay);
    // Even a month after its end the old season is still in place, because the player has not
    // opened it since.
    Restart(30 * kDay);
    EXPECT_EQ(Season()._sid, 123);
    OpenPass();
    Tap("CloseButton");
    ASSERT_TRUE(WaitForNoDialog());
    Wealth expected = kWholeSeason;
    // The ten minutes from the main reward, taken before the restarts, have run out in the
    // meantime.
    expected.freeStartMinutes -= 10;
    EXPECT_EQ(Owned(), expected);
    EXPECT_FALSE(CanTap("BattlePassIcon"));

    // The next season follows five days after the old one was closed: an hour earlier there is
    // none, and its id is -1.
    Restart(5 * kDay - kHour);
    EXPECT_EQ(Season()._sid, -1);
    Restart(kHour);
    EXPECT_TRUE(WaitForDialog(DialogType::BattlePassAbout));
    EXPECT_EQ(Season()._currentProgress, 0);
    EXPECT_EQ(Owned().coins, kWholeSeason.coins);
}

TEST_F(BattlePassTest, AtTheEndOnlyTheRewardsGrantedThenFlyFromTheirRows) {
    UserSaveData profile = InSeason(4);
    profile.battlePassInfo._receivedRewardIds = {"0_Pay", "0_Free", "1_Free"};
    Start(profile);
    Restart(2 * kDay);
    OpenPass();
    const Node& dialog = Dialogs().GetDialogByType(DialogType::BattlePass)->GetNode();
    // Counted before closing, so that the icon that takes off shows up as one more.
    const std::size_t icons = dialog.GetAllInChildren<BattlePassRewardIcon>().size();

    // Chain 1 is listed for its Pay reward alone; its Free one was taken before the end.
    Tap("CloseButton");
    Wait(0.5);
    EXPECT_EQ(dialog.GetAllInChildren<BattlePassRewardIcon>().size(), icons + 1);
    EXPECT_EQ(Owned().boosters, 1);
}

TEST_F(BattlePassTest, ASeasonShownButNotClosedPaysBeforeTheClockReplacesIt) {
    Wealth expected = kWholeSeason;
    // The next season's explanation adds its hour of free starts to what the old season pays.
    expected.freeStartMinutes += 60;
    for (const bool gameIsClosed : {false, true}) {
        SCOPED_TRACE(gameIsClosed ? "closed" : "in the background");
        Start(InSeason(200, 79));
        LeaveFor(2 * kDay);
        OpenPass();
        // Six days are more than the pause between seasons, so the next one is due while the old
        // dialog is still open.
        gameIsClosed ? Restart(6 * kDay) : LeaveFor(6 * kDay);

        EXPECT_TRUE(BattlePass::IsRunning());
        EXPECT_EQ(Owned(), expected);
        EXPECT_TRUE(WaitUntil([] { return !Dialogs().GetDialogByType(DialogType::BattlePass); }));
    }
}

TEST_F(BattlePassTest, TheBoxCountsKeysThatArriveWhileItSlidesAndBooksThemAtTheWin) {
    Start(InSeason(0));
    Node& layer = Menu()->InterfaceLayer();
    BattlePassBox& box = *Instantiate<BattlePassBox>("Prefabs/BattlePass/BattlePassBox", layer);
    box.Init();
    // A double key counts as two, so these make 2 + 1 + 2 = 5. The later ones are added while the
    // box is still busy with those before.
    for (const bool needDouble : {true, false, true}) {
        box.AddKey(*Instantiate(BattlePass::GetBattlePassKeyTemplate(), layer), needDouble);
        Wait(0.7);
    }
    Wait(1);
    EXPECT_FALSE(box.GetNode().Find("Root")->IsActive());
    EXPECT_EQ(layer.FindDescendant("BattlePassKey"), nullptr);
    // The box keeps its keys to itself until the level is won; only OnWin adds them to the
    // season's pending ones.
    EXPECT_EQ(Season()._colectedProgress, 0);

    box.OnWin();
    EXPECT_EQ(Season()._colectedProgress, 5);
}

TEST_F(BattlePassTest, LandedKeysStayInTheBoxUntilItSlidesOut) {
    Start(InSeason(0));
    Node& layer = Menu()->InterfaceLayer();
    BattlePassBox& box = *Instantiate<BattlePassBox>("Prefabs/BattlePass/BattlePassBox", layer);
    box.Init();
    const Node& root = *box.GetNode().Find("Root");
    const Node& landing = *root.FindDescendant("FlightKeyPosition");
    // Lists the scales of the keys now lying at the landing place. This checks their number and
    // that they have settled at full size in one comparison.
    const auto landed = [&landing] {
        std::vector<Vec2> scales;
        for (const Node* key : landing.Children()) scales.push_back(key->Scale());
        return scales;
    };
    box.AddKey(*Instantiate(BattlePass::GetBattlePassKeyTemplate(), layer), true);

    // The second key lands a tenth of a second after the first; only then does the box slide out.
    Wait(0.55);
    EXPECT_EQ(landed(), std::vector<Vec2>{Vec2(1)});
    Wait(0.1);
    EXPECT_EQ(landed(), std::vector<Vec2>(2, Vec2(1)));
    Wait(0.2);
    // At 0.85 seconds the box is still in view with both keys in it, and at 1.05 it has gone and
    // taken them along.
    EXPECT_TRUE(root.IsActive());
    EXPECT_EQ(landed().size(), 2U);
    Wait(0.2);
    EXPECT_FALSE(root.IsActive());
    EXPECT_EQ(layer.FindDescendant("BattlePassKey"), nullptr);
}

}  // namespace
}  // namespace lake
