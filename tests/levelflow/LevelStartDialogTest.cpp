/*
 * Opens the dialog before a level with prepared profiles and checks that what it shows is what the
 * player pays. Bets, free starts, boosters and ads change the price while the dialog is open, and
 * the tests follow coins and stock through choosing, closing, quitting and playing. Boosters are
 * paid for when chosen and handed back unless the level begins, so many checks compare with the
 * coins held at the start. Some tests change the profile behind the open dialog and call its
 * update directly, so that it takes notice before the next tap.
 */
#include <fmt/format.h>

#include "levelflow/LevelFlowRules.h"
#include "levelflow/LevelFlowTest.h"
#include "levelflow/start/LevelStartDialog.h"
#include "tutorial/TutorialController.h"

namespace lake {
namespace {

// Bets of 1 and 2 can both be chosen at this level, which the booster and price tests rely on.
constexpr int kLevelWithBets = 22;

class LevelStartTest : public LevelFlowTest {
protected:
    // The dialog has to be open, as the lookup's result is dereferenced unchecked. The reference
    // should not be used once the dialog has closed.
    static LevelStartDialog& OpenDialog() {
        return *Dialogs().GetDialogByType<LevelStartDialog>(DialogType::LevelStart);
    }
    // The price depends on the bet and on the current level, so the game must already be started
    // with the profile in question.
    static int PriceOf(ItemViewType type, int bet) {
        return GameResources::Instance().GetBoosterPrice(type, bet, Profile().CurrentLevelId);
    }
    void Close() const {
        Tap("LevelStart/Body/ButtonClose");
        ASSERT_TRUE(WaitForNoDialog());
    }
};

TEST_F(LevelStartTest, PlayTakesWhatThePriceLineShows) {
    struct Case {
        int level, bet, freeStarts;
        double unlimitedTime;
        // A free start or unlimited time covers one stake, not the whole bet. With a bet of 2 and
        // two free starts, one stake is paid and one free start is left; while unlimited time
        // runs, both free starts remain. At level 2 the start costs nothing, yet a free start is
        // still used up.
        int stakesPaid, freeStartsLeft;
        std::string_view label;
    };
    for (const Case& c : std::initializer_list<Case>{
             {2, 1, 0, 0, 0, 0, "LabelFree"},
             {2, 1, 1, 0, 0, 0, "LabelFree"},
             {4, 1, 0, 0, 1, 0, "LabelPriceCount"},
             {kLevelWithBets, 2, 0, 0, 2, 0, "LabelPriceCount"},
             {kLevelWithBets, 1, 2, 0, 0, 1, "LabelFreePrice"},
             {kLevelWithBets, 2, 2, 0, 1, 1, "LabelAddPrice"},
             {kLevelWithBets, 1, 2, 600, 0, 2, "LabelFreeTime"},
             {kLevelWithBets, 2, 2, 600, 1, 2, "LabelAddPrice"},
         }) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", bet " << c.bet << ", " << c.label);
        UserSaveData profile = ProfileAtLevel(c.level);
        profile.startLevelCoeff = c.bet;
        profile.freeLevelStart = c.freeStarts;
        profile.unlimFreStart = c.unlimitedTime;
        StartWith(profile);
        OpenLevelStart();
        const int price = c.stakesPaid * LaunchCost(1);
        EXPECT_NE(TextOf(c.label), "");
        // At most one of the two labels may hold a price, so joining them gives that price alone,
        // or an empty text when nothing is to be paid.
        EXPECT_EQ(TextOf("LabelPriceCount") + TextOf("LabelAddPrice"), price > 0 ? std::to_string(price) : "");

        PlayLevel();
        EXPECT_EQ(SavedProfile().coins, profile.coins - price);
        EXPECT_EQ(SavedProfile().freeLevelStart, c.freeStartsLeft);
        // The level's stake counts in full for the bet, even where a free start covered part of
        // it.
        EXPECT_EQ(LevelBoard()->GetLevelReward().StartLevelCoins, LaunchCost(c.bet));
    }
}

TEST(OfferedStartCoeffTest, IsTheNearestOfferedBetBelowTheStoredOne) {
    struct Case {
        int stored;
        std::vector<int> offered;
        int bet;
    };
    // An offered bet equal to the stored one is kept. If every offer is higher, the lowest is
    // taken, so 1 of {2, 3} gives 2; with no offers the stored bet stands.
    for (const Case& c :
         std::initializer_list<Case>{{3, {1}, 1}, {3, {1, 2}, 2}, {2, {1, 2, 3}, 2}, {1, {2, 3}, 2}, {2, {}, 2}}) {
        EXPECT_EQ(OfferedStartCoeff(c.stored, c.offered), c.bet) << c.stored << " of " << c.offered.size();
    }
}

TEST_F(LevelStartTest, AStoredBetThatTheLevelDoesNotOfferGivesWayToOneThatItDoes) {
    struct Case {
        int level, bet;
        std::string_view label;
    };
    for (const Case& c : std::initializer_list<Case>{{15, 1, ""}, {30, 2, "2X"}}) {
        SCOPED_TRACE(c.level);
        UserSaveData profile = ProfileAtLevel(c.level);
        profile.startLevelCoeff = 3;
        StartWith(profile);
        OpenLevelStart();
        EXPECT_EQ(TextOf("MultiplerLabel"), c.label);
        EXPECT_EQ(TextOf("LabelPriceCount"), std::to_string(LaunchCost(c.bet)));
        PlayLevel();
        EXPECT_EQ(Profile().Coins(), profile.coins - LaunchCost(c.bet));
        // Playing also replaces the stored 3, so the bet that was really played is the one found
        // next time.
        EXPECT_EQ(SavedProfile().startLevelCoeff, c.bet);
    }
}

TEST_F(LevelStartTest, ThePriceFollowsFreeStartsThatRunOutOrArriveWhileItIsOpen) {
    UserSaveData profile = ProfileAtLevel(kLevelWithBets);
    profile.startLevelCoeff = 2;
    profile.unlimFreStart = 10;
    StartWith(profile);
    OpenLevelStart();
    EXPECT_EQ(TextOf("LabelAddPrice"), std::to_string(LaunchCost(1)));

    // With the unlimited time over, nothing covers the first stake, and the price moves from the
    // label for an added stake to the one for a full price.
    Wait(10);
    EXPECT_EQ(TextOf("LabelPriceCount"), std::to_string(LaunchCost(2)));

    // Set behind the open dialog: Play has to reckon with the free starts held at the moment of
    // the tap.
    Profile().FreeLevelStart = 1;
    PlayLevel();
    EXPECT_EQ(Profile().Coins(), profile.coins - LaunchCost(1));
    EXPECT_EQ(Profile().FreeLevelStart, 0);
}

TEST_F(LevelStartTest, BoostersComeBackUnlessTheLevelBegins) {
    UserSaveData profile = ProfileAtLevel(kLevelWithBets);
    profile.startMagnet = 2;
    StartWith(profile);
    // The magnet comes out of the stock of two, so its badge drops to 1, while the rocket is
    // bought with coins. The board keeps the rocket's price.
    const auto chooseBoth = [&](int bet) {
        Tap("ButtonBoosterMagnet");
        Tap("ButtonBoosterRocket");
        EXPECT_EQ(TextOf("ButtonBoosterMagnet/ItemCount/PriceObj/PriceLabel"), "1");
        EXPECT_EQ(Profile().Coins(), profile.coins - PriceOf(ItemViewType::StartRocket, bet));
        EXPECT_EQ(LevelBoard()->RocketCost, PriceOf(ItemViewType::StartRocket, bet));
    };
    const auto expectAllBack = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(Profile().Coins(), profile.coins);
        EXPECT_EQ(Profile().GetItemCountByType(ItemViewType::StartMagnet), 2);
        // The sum is zero when neither coins nor stock are still booked to a booster that has not
        // been used.
        EXPECT_EQ(Profile().CostPurchasedBoosters() + Profile().GetUnusedCountBooster(ItemViewType::StartMagnet), 0);
        EXPECT_FALSE(LevelBoard()->NeedMagnetOnStart || LevelBoard()->NeedRocketOnStart || LevelBoard()->RocketCost);
    };

    OpenLevelStart();
    chooseBoth(1);
    Tap("ButtonBoosterMagnet");
    Tap("ButtonBoosterRocket");
    expectAllBack("a second tap");
    chooseBoth(1);
    // Booster prices depend on the bet, so changing it hands the chosen ones back instead of
    // keeping them at the old price.
    Tap("ButtonIncStartCoeff");
    expectAllBack("a change of the bet");
    chooseBoth(2);
    Close();
    expectAllBack("closing");

    OpenLevelStart();
    chooseBoth(2);
    Wait(0.1);
    // Taken while both boosters are chosen and paid for. Starting from this save later stands for
    // a game that was killed and had no chance to hand them back.
    const UserSaveData whenKilled = SavedProfile();
    Restart();
    expectAllBack("quitting");
    StartWith(whenKilled);
    expectAllBack("a kill");

    // The magnet needs more cards than it takes, and the rocket a covered one.
    std::string cards;
    // Five columns of two cards, at x from 140 to 940 and y of 800 and 890, so the cards of a
    // column overlap.
    for (int i = 0; i < 10; ++i) {
        cards +=
            fmt::format(R"(<Object image="random_card" center_pos="{} {}"/>)", 140 + i / 2 * 200, 800 + i % 2 * 90);
    }
    // This must follow the last StartWith, which writes the two-card level under the same path.
    AddContent(LevelFilePath(kLevelWithBets), "<Level>" + cards + "</Level>");
    Restart();
    OpenLevelStart();
    chooseBoth(2);
    PlayLevel();
    // Once the level has begun, a restart gives nothing back: the rocket's price, two stakes and
    // one magnet stay spent.
    Restart();
    EXPECT_EQ(Profile().Coins(), profile.coins - PriceOf(ItemViewType::StartRocket, 2) - LaunchCost(2));
    EXPECT_EQ(Profile().GetItemCountByType(ItemViewType::StartMagnet), 1);
}

TEST_F(LevelStartTest, WhatThePlayerCannotAffordLeadsToTheStoreAndTakesNothing) {
    UserSaveData profile = ProfileAtLevel(kLevelWithBets);
    profile.freeLevelStart = 1;
    StartWith(profile);
    // Just enough for a shield at a bet of 1, and for nothing else that is tapped below.
    const int coins = PriceOf(ItemViewType::StartShield, 1);
    Profile().DecCoinsCount(profile.coins - coins, "test", true);
    OpenLevelStart();
    Tap("ButtonBoosterShield");

    for (const char* button : {"CoeffX2", "ButtonBoosterRocket", "LevelStart/Body/ButtonPlay"}) {
        SCOPED_TRACE(button);
        Tap(button);
        ASSERT_TRUE(WaitForDialog(DialogType::Store));
        Tap("ButtonClose");
        // One dialog left means that the store has closed and the start dialog is still open
        // beneath it.
        ASSERT_TRUE(WaitUntil([] { return Dialogs().CountDialogs() == 1; }));
        EXPECT_EQ(Profile().Coins(), coins);
        EXPECT_EQ(Profile().FreeLevelStart, 1);
        EXPECT_FALSE(LevelBoard()->NeedShieldOnStart || LevelBoard()->NeedRocketOnStart);
    }
    Close();
    ExpectMenuWithCoins(coins);
}

TEST_F(LevelStartTest, AnUnlimitedBoosterComesAlongUnpaidForAsLongAsItLasts) {
    UserSaveData profile = ProfileAtLevel(kLevelWithBets);
    StartWith(profile);
    OpenLevelStart();
    Tap("ButtonBoosterShield");
    // The shield was bought a moment ago. Now that it is unlimited, its price comes back, but it
    // stays chosen even when the bet changes.
    Profile().SetUnlimBoosterTime(ItemViewType::StartShield, 65);
    OpenDialog().OnUpdate();
    Tap("ButtonIncStartCoeff");
    EXPECT_EQ(Profile().Coins(), profile.coins);
    EXPECT_TRUE(LevelBoard()->NeedShieldOnStart);
    EXPECT_FALSE(CanTap("ButtonBoosterShield"));
    // A little of the 65 seconds has passed and the rest is rounded down to whole seconds, hence
    // 64.
    EXPECT_EQ(TextOf("TimerLabel"), "01:04");

    Game().SetFocus(false);
    // Time in the background counts as well, so a minute away leaves four seconds.
    Game().Away(60);
    Game().SetFocus(true);
    Wait(0.2);
    EXPECT_EQ(TextOf("TimerLabel"), "00:04");

    // Once the time is up the badge shows the price again, but the shield chosen while it ran stays chosen and free.
    Wait(6);
    EXPECT_EQ(TextOf("TimerLabel"), "");
    EXPECT_EQ(TextOf("ButtonBoosterShield/ItemCount/PriceObj/PriceLabel"),
              std::to_string(PriceOf(ItemViewType::StartShield, 2)));
    EXPECT_FALSE(CanTap("ButtonBoosterShield"));
    EXPECT_TRUE(LevelBoard()->NeedShieldOnStart);
    EXPECT_EQ(LevelBoard()->ShieldCost, 0);
    PlayLevel();
    EXPECT_EQ(Profile().Coins(), profile.coins - LaunchCost(2));
}

TEST_F(LevelStartTest, ABoosterWhoseTimeRanOutStaysChosenAndFreeThroughAVisitToTheStore) {
    UserSaveData profile = ProfileAtLevel(kLevelWithBets);
    profile.unlimStartShieldTime = 2;
    StartWith(profile);
    // One coin short of the stake, so that Play leads to the store.
    const int coins = LaunchCost(1) - 1;
    Profile().DecCoinsCount(profile.coins - coins, "test", true);
    OpenLevelStart();
    Wait(3);
    ASSERT_EQ(Profile().GetUnlimBoosterTime(ItemViewType::StartShield), 0);

    Tap("LevelStart/Body/ButtonPlay");
    ASSERT_TRUE(WaitForDialog(DialogType::Store));
    Tap("ButtonClose");
    ASSERT_TRUE(WaitUntil([] { return Dialogs().CountDialogs() == 1; }));
    EXPECT_FALSE(CanTap("ButtonBoosterShield"));
    EXPECT_TRUE(LevelBoard()->NeedShieldOnStart);
    EXPECT_EQ(LevelBoard()->ShieldCost, 0);

    Profile().IncCoinsCount(LaunchCost(1), true);
    // Lets the dialog see the new coins before Play is tapped. One stake was added and one is
    // paid, which leaves the coins from before.
    OpenDialog().OnUpdate();
    PlayLevel();
    EXPECT_EQ(Profile().Coins(), coins);
    EXPECT_EQ(Profile().CostPurchasedBoosters(), 0);
}

TEST_F(LevelStartTest, ALockedBoosterExplainsItselfUntilItsTutorialGivesItAway) {
    const UserSaveData profile = ProfileAtLevel(5);
    StartWith(profile);
    OpenLevelStart();
    Tap("ButtonBoosterRocket");
    Wait(0.5);
    EXPECT_EQ(TextOf("LockTooltip/Label"), "Unlocks after level 11");
    Tap("ButtonBoosterShield");
    Wait(0.5);
    EXPECT_EQ(TextOf("LockTooltip/Label"), "Unlocks after level 13");
    Wait(3);
    EXPECT_EQ(TextOf("LockTooltip/Label"), "");
    EXPECT_FALSE(LevelBoard()->NeedRocketOnStart);

    OpenDialog().GetRocketBooster();
    // Two taps on purpose: a booster given by the tutorial must not be switched off by the second
    // one, nor cost anything.
    Tap("ButtonBoosterRocket");
    Tap("ButtonBoosterRocket");
    EXPECT_TRUE(Profile().IsBoosterUnlocked(ItemViewType::StartRocket));
    EXPECT_TRUE(LevelBoard()->NeedRocketOnStart);
    EXPECT_EQ(Profile().Coins(), profile.coins);
}

TEST_F(LevelStartTest, PlayBeatsOnTheReminderLevelsAlsoWhereATutorialPointsAtIt) {
    StartWith(ProfileAtLevel(5));
    OpenLevelStart();
    Node& play = *OpenDialog().GetStartGameButton();
    const auto beats = [&] { return play.Scale() != Vec2(1); };
    Tutorials()->ObjectForInteraction = play;
    EXPECT_TRUE(WaitUntil(beats, 8));
    // The scale has to return to exactly 1, or repeated beats would leave the button at a changed
    // size.
    EXPECT_TRUE(WaitUntil([&] { return !beats(); }, 2)) << "a beat ends where it began";
}

TEST_F(LevelStartTest, EachAdPaysOnceEvenWhenTheDialogIsClosedBeforeItsReward) {
    const UserSaveData profile = ProfileAtLevel(11);
    StartWith(profile);
    OpenLevelStart();
    WatchAd();
    Wait(2);
    EXPECT_EQ(Profile().Coins(), profile.coins + Profile().GetCountRewardForAds());

    // The dialog closes between the end of the ad and its reward, and the second payment must
    // arrive all the same.
    WatchAd();
    Close();
    ExpectMenuWithCoins(profile.coins + 2 * Profile().GetCountRewardForAds());
}

}  // namespace
}  // namespace lake
