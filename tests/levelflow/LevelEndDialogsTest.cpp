/*
 * Plays a two-card level through the running game to its win and lose dialogs, and a finished
 * location to its own dialog, then checks what the player's coins come to. Fixture helpers bring
 * the game to a dialog, the tests tap its buttons, and the menu check waits for the coins to land
 * before it compares. Expected sums start from the coins of the starting profile or from a reading
 * made just before the payment under test.
 */
#include "levelflow/LevelFlowRules.h"
#include "levelflow/LevelFlowTest.h"
#include "meta/building/BuildObject.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace lake {
namespace {

// The win bonus goes to the nearest ten, a tie to the even ten: 250 gives 25 and so 20, 350 gives
// 35 and so 40. The location bonus rounds down instead, so 99 coins earn 10 at a win but 0 at a
// location.
TEST(AdBonus, IsATenthInWholeTens) {
    for (const auto& [coins, win, location] :
         {std::array{99, 10, 0}, {249, 20, 20}, {250, 20, 20}, {350, 40, 30}, {751, 80, 70}}) {
        EXPECT_EQ(WinAdBonus(coins), win) << coins;
        EXPECT_EQ(LocationAdBonus(coins), location) << coins;
    }
}

class WinTest : public LevelFlowTest {
protected:
    /// Answers the coins that the level pays.
    int Win(int level) {
        EnterLevel(ProfileAtLevel(level));
        // The four goes on the open three and leaves the board, so the second tap finds the five
        // at the front of the list.
        TapFirstCard();
        TapFirstCard();
        EXPECT_TRUE(WaitForDialog(DialogType::Win));
        const LevelReward& reward = LevelBoard()->GetLevelReward();
        return reward.StartLevelCoins + reward.LevelCollectedCoins + reward.FromDeckCardsCoins;
    }
};

TEST_F(WinTest, CountsTheRewardsUpAndTakesThemToTheMenu) {
    const int total = Win(5);
    const LevelReward reward = LevelBoard()->GetLevelReward();
    EXPECT_EQ(TextOf("Header/Title"), "Level 5");
    // The label climbs in three steps: the stake, then the coins for cards left in the deck, then
    // the collected ones. Continue stays out of reach throughout.
    for (const int shown : {reward.StartLevelCoins, reward.StartLevelCoins + reward.FromDeckCardsCoins, total}) {
        Wait(shown == reward.StartLevelCoins ? 1.6 : 1);
        EXPECT_EQ(TextOf("LabelCoinsReward"), std::to_string(shown));
        EXPECT_FALSE(CanTap("ButtonContinue"));
    }
    Wait(4);
    EXPECT_FALSE(CanTap("ShowAdsButton"));
    Tap("ButtonContinue");
    // The stake was taken at the start and is part of the total, so it is subtracted once here.
    // With 1000 coins, a stake of 100 and a total of 130 the menu would show 1030.
    ExpectMenuWithCoins(ProfileAtLevel(5).coins - reward.StartLevelCoins + total);
    EXPECT_EQ(TextOf("LabelStarsCount"), "1");
}

TEST_F(WinTest, ATapHurriesTheCountAndTimeRunsAsBeforeAfterwards) {
    Win(5);
    Game().Tap({0, 0});
    Wait(1);
    EXPECT_GT(Time::Scale(), 2);
    ASSERT_TRUE(WaitUntil([] { return CanTap("ButtonContinue") && Time::Scale() == 1; }, 3));
    Tap("ButtonContinue");
    EXPECT_TRUE(WaitForNoDialog());
    // The time scale is global, so one left raised by the dialog would speed up the menu too.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WinTest, TheSecondStageCanStillBeHurriedUntilItHasPlayed) {
    Win(5);
    const Text& prompt =
        *Dialogs().GetDialogByType(DialogType::Win)->GetNode().FindDescendant("LabelTapToContinue")->Get<Text>();
    // Full opacity has to be seen first: the prompt is also below it before it has faded in, which
    // would satisfy the next wait too early.
    ASSERT_TRUE(WaitUntil([&] { return prompt.Tint.a == 1; }, 6));
    // The prompt fades out as the second stage begins.
    ASSERT_TRUE(WaitUntil([&] { return prompt.Tint.a < 1; }, 6));
    EXPECT_EQ(Time::Scale(), 1);
    Game().Tap({0, 0});
    Wait(0.2);
    EXPECT_GT(Time::Scale(), 1);
    ASSERT_TRUE(WaitUntil([] { return CanTap("ButtonContinue") && Time::Scale() == 1; }, 4));

    // Settled, it takes no more hurrying.
    Game().Tap({0, 0});
    Wait(0.2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WinTest, TheAdBonusIsPaidOnceWhetherOrNotContinueComesFirst) {
    for (const bool continueAtOnce : {false, true}) {
        SCOPED_TRACE(continueAtOnce);
        const int total = Win(11);
        // The profile already holds the level's coins while the dialog is open, so the bonus is
        // the only sum still to come.
        const int coins = Profile().Coins();
        WatchAd();
        if (!continueAtOnce) {
            // The reward is still pending here, so this second tap must not earn a second bonus.
            Tap("ShowAdsButton");
            Wait(10);
            EXPECT_EQ(TextOf("LabelCoinsReward"), std::to_string(total + WinAdBonus(total)));
            EXPECT_FALSE(CanTap("ShowAdsButton"));
        }
        Tap("ButtonContinue");
        ExpectMenuWithCoins(coins + WinAdBonus(total));
    }
}

class LoseTest : public LevelFlowTest {
protected:
    void RunOutOfCards() const {
        Deck& deck = LevelBoard()->GetDeck();
        // The number of draws is read once, before drawing changes the deck. A bought set of cards
        // is used up by the same loop.
        for (int draws = deck.CardsCount(); draws > 0; --draws) {
            deck.ChangeDeckCard({});
            Wait(1.5);
        }
        Tap("ButtonEndTurn");
        ASSERT_TRUE(WaitForDialog(DialogType::Lose));
    }
    // The first close withdraws the offer of cards and keeps the dialog, and the second leads to
    // the retry. A failed ASSERT ends this helper alone; the calling test runs on.
    void GiveUp() const {
        RunOutOfCards();
        Tap("Front/ButtonClose");
        EXPECT_FALSE(CanTap("ButtonBuy"));
        Tap("Front/ButtonClose");
        ASSERT_TRUE(WaitForDialog(DialogType::LevelStart));
        EXPECT_FALSE(CanTap("ButtonOptions")) << "the board would offer to leave the level under the retry";
    }
};

TEST_F(LoseTest, FiveCardsAreFreeOnceAndThenDearerUpToTheThirdTime) {
    EnterLevel(ProfileAtLevel(5));
    for (const int earlier : {0, 1, 2, 3, 3}) {
        const int coins = Profile().Coins();
        // The number passed stops at 3, so the fifth purchase is expected to cost the same as the
        // fourth. The first is free and shows an empty price.
        const int price = earlier == 0 ? 0 : Economy().GetFiveCardCost(1, 5, earlier);
        RunOutOfCards();
        EXPECT_EQ(TextOf("ButtonBuy/Content/Price"), price > 0 ? std::to_string(price) : "");
        Tap("ButtonBuy");
        Wait(4);
        EXPECT_EQ(Profile().Coins(), coins - price);
        EXPECT_GE(LevelBoard()->GetDeck().CardsCount(), 4);
    }
}

TEST_F(LoseTest, ARetryCostsANewStakeAndClosingItKeepsTheCollectedCoins) {
    const UserSaveData profile = ProfileAtLevel(5);
    EnterLevel(profile);
    TapFirstCard();
    GiveUp();
    PlayLevel();
    EXPECT_EQ(LevelBoard()->AllCards().size(), 2);
    // Two stakes are gone and nothing from the first try has come back: a retry forfeits the coins
    // collected before it.
    EXPECT_EQ(Profile().Coins(), profile.coins - 2 * LaunchCost(1));

    TapFirstCard();
    // Read before giving up, because these coins are what closing the retry must still pay out.
    const int collected = LevelBoard()->GetLevelReward().LevelCollectedCoins;
    EXPECT_GT(collected, 0);
    GiveUp();
    Tap("LevelStart/Body/ButtonClose");
    ExpectMenuWithCoins(profile.coins - 2 * LaunchCost(1) + collected);
}

TEST_F(LoseTest, LeavingAsksFirstAndForfeitsEverything) {
    const UserSaveData profile = ProfileAtLevel(5);
    EnterLevel(profile);
    const auto askToLeave = [this] {
        Tap("ButtonOptions");
        Tap("ButtonExit");
        ASSERT_TRUE(WaitForDialog(DialogType::Lose));
    };
    askToLeave();
    Tap("Front/ButtonClose");
    ASSERT_TRUE(WaitForNoDialog());
    TapFirstCard();
    EXPECT_EQ(LevelBoard()->AllCards().size(), 1);

    askToLeave();
    // The dialog names what leaving would lose, the stake together with the collected coins. The
    // menu sum below confirms that neither is returned.
    EXPECT_EQ(TextOf("CoinsIcon/Count"),
              std::to_string(LaunchCost(1) + LevelBoard()->GetLevelReward().LevelCollectedCoins));
    Tap("Front/ButtonExit");
    Wait(1);
    EXPECT_FALSE(CanTap("ButtonOptions")) << "while the cards are leaving";
    ExpectMenuWithCoins(profile.coins - LaunchCost(1));
}

class LocationCompleteTest : public LevelFlowTest {
protected:
    void FinishLocation(int location) {
        UserSaveData profile = ProfileAtLevel(11);
        profile.currentLocationId = location;
        StartWith(profile);
        // Buildings are marked in the profile of a running game, as the list of them comes from
        // the loaded location. The restart then finds the location finished and opens the dialog.
        for (const Ref<BuildObject>& object : Main().BuildObjectsManager->BuildObjects()) {
            Profile().SetBuildingUnlocked(object->BuildKey());
        }
        Restart();
        ASSERT_TRUE(WaitForDialog(DialogType::LocationComplete));
    }
};

TEST_F(LocationCompleteTest, PaysOnceAndLeadsOnHoweverItIsClosed) {
    struct Case {
        int location;
        bool watchAd, tapOk;
    };
    // With the ad, the dialog must lead on both by itself and when OK is tapped while the reward
    // is pending.
    for (const Case& c : {Case{1, false, true}, Case{2, true, false}, Case{2, true, true}}) {
        SCOPED_TRACE(testing::Message() << "location " << c.location << ", ad " << c.watchAd << ", OK " << c.tapOk);
        FinishLocation(c.location);
        const int coins = Profile().Coins() + LaunchCost(1) + (c.watchAd ? LocationAdBonus(LaunchCost(1)) : 0);
        if (c.watchAd) WatchAd();
        if (c.tapOk) Tap("ButtonOk");
        EXPECT_TRUE(WaitUntil([] { return CanTap("ButtonUnlockNextLocation"); }, 60));
        ExpectMenuWithCoins(coins);

        // A second start must neither show the dialog again nor pay again.
        Restart();
        Wait(3);
        EXPECT_EQ(Dialogs().CountDialogs(), 0);
        EXPECT_THAT(Profile().FreeLevelStart, testing::AnyOf(2, 3));
        EXPECT_THAT(Profile().GetItemCountByType(ItemViewType::Joker), testing::AnyOf(1, 2));
    }
}

TEST_F(LevelFlowTest, AnInterstitialIsPaidOnceAndEitherButtonOfItsNoticeGivesTheLevelBack) {
    UserSaveData profile = ProfileAtLevel(26);
    profile.countRequestsInterstitial = 10;
    profile.tipsRushInfo = {._wasGenerrate = true, ._wasShownAboutDialog = true, ._remainingActiveTime = 600};
    for (const char* button : {"GiveButton", "CloseButton"}) {
        SCOPED_TRACE(button);
        StartWith(profile);
        OpenLevelStart();
        // Tapped directly, since PlayLevel expects no dialog after the tap and here the notice
        // comes first.
        Tap("LevelStart/Body/ButtonPlay");
        ASSERT_TRUE(WaitForDialog(DialogType::ShowInterstitialCompleted));
        EXPECT_EQ(TextOf("CountCoinsLabel"), std::to_string(Profile().GetCountRewardForAds()));
        Tap(button);
        ASSERT_TRUE(WaitForNoDialog());
        TapFirstCard();
        EXPECT_EQ(LevelBoard()->AllCards().size(), 1);
        // One stake and one ad reward, the same for both buttons: closing the notice does not give
        // up the reward.
        EXPECT_EQ(Profile().Coins(), profile.coins - LaunchCost(1) + Profile().GetCountRewardForAds());
    }
}

}  // namespace
}  // namespace lake
