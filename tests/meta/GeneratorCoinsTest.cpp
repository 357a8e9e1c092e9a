/*
 * Plays through the coin generator's dialog: waiting, taking the coins, and shortening the wait or
 * raising the amount with ads. The fixture puts a generator into the profile, either full or with
 * time left, notes the player's coins and the generator's amount, and opens the dialog from its
 * icon. Tests then compare the profile, labels and generator with those two numbers, some of them
 * after a restart.
 */
#include "meta/generator/GeneratorCoins.h"
#include "meta/hub/MenuBoard.h"
#include "support/GameTest.h"

namespace lake {
namespace {

class GeneratorCoinsTest : public GameTest {
protected:
    // A timeLeft of 0 means a full generator and more than 0 a waiting one. Coins and Amount are
    // read anew on each call, before anything can be taken, so a test may call this several times.
    void StartAndOpen(int level, double timeLeft = 0) {
        UserSaveData profile = ProfileAtLevel(level);
        profile.flags.push_back({"after_build_hotel", "True"});
        profile.generatorCoinsInfo = {._wasGenerated = timeLeft > 0, ._remainingActiveTime = timeLeft};
        Start(profile);
        Coins = Profile().Coins();
        Amount = Economy().CountGeneratedCoins;
        Open();
    }
    void Open() const {
        Tap("CoinsGeneratorIcon");
        ASSERT_TRUE(WaitForDialog(DialogType::GeneratorCoins));
        Wait(1);
    }
    /// Ends at the first frame at which the dialog can be tapped again, which is before the reward arrives.
    void WatchAd() const {
        Tap("ShowAdsButton");
        Wait(1);
        ASSERT_TRUE(WaitUntil([] { return CanTap("CloseButton"); }));
    }
    static GeneratorCoins& Generator() { return *Menu()->GetGeneratorCoins(); }

    int Coins = 0;
    int Amount = 0;
};

TEST_F(GeneratorCoinsTest, StartsFullPaysOnTakeAndFillsAgainWhileAway) {
    StartAndOpen(3);
    EXPECT_FALSE(CanTap("ShowAdsButton"));
    Tap("TakeCoinsButton");
    Wait(4);
    EXPECT_EQ(TextOf("LabelCoinsCount"), Utility::GetCountStringDividedByDot(Coins + Amount));

    Restart(1800);
    Open();
    EXPECT_FALSE(CanTap("TakeCoinsButton"));
    // Two absences of 1800 s make up the full wait of 3600 s. After the first there is nothing to
    // take, and after the second the coins still wait for a tap instead of being paid out.
    Restart(1800);
    EXPECT_EQ(TextOf("CoinsGeneratorIcon/Caption/TimeLabel"), GameText(38));
    EXPECT_EQ(Profile().Coins(), Coins + Amount);
}

TEST_F(GeneratorCoinsTest, TheAmountGrowsWithTheLocationAndARunningSeason) {
    StartAndOpen(3);
    Profile().CurrentLocationId = 4;
    Profile().GetBattlePassInfo()._additionalCoinsForGenerator = 70;
    // Location 4 is three steps past the first. The season's 70 join in only once the season has
    // time left.
    const int atFourth = Amount + 3 * Economy().IncreaseGeneratedCoins;
    EXPECT_EQ(Generator().GetCountCoins(), atFourth);
    Profile().GetBattlePassInfo()._remainingActiveTime = 10;
    EXPECT_EQ(Generator().GetCountCoins(), atFourth + 70);
}

TEST_F(GeneratorCoinsTest, AdsCutTheWaitAndThenAddOneBonus) {
    StartAndOpen(15, 1000);
    WatchAd();
    Wait(2);
    EXPECT_NEAR(Generator().GetActiveTime(), 400, 20);
    // An ad takes 600 s off the wait: 1000 becomes about 400, less the seconds played, and the
    // second ad stops at 0.
    WatchAd();
    Wait(2);
    EXPECT_EQ(Generator().GetActiveTime(), 0);

    WatchAd();
    Wait(3);
    // On a full generator an ad adds a tenth of the amount, rounded down, and the restart below
    // shows that this bonus is saved.
    EXPECT_EQ(TextOf("CountCoinsLabel"), std::to_string(Amount + Amount / 10));
    EXPECT_FALSE(CanTap("CloseButton"));
    Restart();
    Open();
    EXPECT_FALSE(CanTap("ShowAdsButton"));
    Tap("TakeCoinsButton");
    EXPECT_EQ(Profile().Coins(), Coins + Amount + Amount / 10);
}

TEST_F(GeneratorCoinsTest, AnAdIsRewardedOnceThoughTheDialogIsLeftBeforeTheRewardArrives) {
    const auto watchAndLeaveBy = [this](std::string_view button) {
        WatchAd();
        Tap(button);
        ASSERT_TRUE(WaitForNoDialog());
        Wait(2);
    };

    StartAndOpen(15, 1000);
    watchAndLeaveBy("CloseButton");
    EXPECT_NEAR(Generator().GetActiveTime(), 400, 20);

    StartAndOpen(15);
    watchAndLeaveBy("CloseButton");
    EXPECT_EQ(Generator().GetCountCoins(), Amount + Amount / 10);

    StartAndOpen(15);
    watchAndLeaveBy("TakeCoinsButton");
    EXPECT_EQ(Profile().Coins(), Coins + Amount + Amount / 10);
    EXPECT_EQ(Generator().GetCountCoins(), Amount);
    // Had the ad also counted for the new wait, about 3000 s would be left here.
    EXPECT_NEAR(Generator().GetActiveTime(), 3600, 20);
}

TEST_F(GeneratorCoinsTest, ForATutorialTakeIsTheOnlyWayOutOnceThereIsSomethingToTake) {
    for (const double timeLeft : {0.0, 1000.0}) {
        SCOPED_TRACE(timeLeft);
        UserSaveData profile = ProfileAtLevel(15);
        profile.flags.push_back({"after_build_hotel", "True"});
        profile.generatorCoinsInfo = {._wasGenerated = timeLeft > 0, ._remainingActiveTime = timeLeft};
        Start(profile);
        ASSERT_TRUE(WaitUntil([] { return CanTap("CoinsGeneratorIcon"); }));
        // Called for its effect, not its result: it makes the next opening the tutorial's, so it
        // has to come before Open.
        Menu()->GetGeneratorCoinsButton();
        Open();
        // A waiting generator has no Take, so its close button stays: the tutorial could not be left otherwise.
        EXPECT_EQ(CanTap("CloseButton"), timeLeft > 0);
        EXPECT_EQ(CanTap("TakeCoinsButton"), timeLeft == 0);
    }
}

}  // namespace
}  // namespace lake
