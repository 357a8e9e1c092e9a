/*
 * Drives the event from its bare table of rewards up to the menu that presents them. A game is
 * started on a chosen chain, won coins are turned into progress, and the profile is compared with
 * what the crossed chains pay, while the label, the icon and the dialogs may catch up later.
 * Progress grows by 10 for each full 100 coins, and the chains cost 100, 200 and so on up to 2500;
 * the starting values and coins below are picked by that arithmetic. The last chain is the safe,
 * presented in a reward dialog with a Take button.
 */
#include <fmt/format.h>

#include "live/EventsTest.h"
#include "live/tipsrush/TipsRush.h"
#include "live/tipsrush/TipsRushIcon.h"
#include "platform/base/Diagnostics.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/WidgetWalk.h"

namespace lake {
namespace {

TEST(TipsRushChains, TheLadderIsTheSameButForTheOrderOfRocketAndMagnet) {
    const std::vector<std::string> expected{"coins 300",   "either 600",  "joker 1",    "starts 600",  "coins 500",
                                            "either 600",  "joker 2",     "starts 900", "coins 700",   "shield 600",
                                            "joker 3",     "starts 1200", "coins 900",  "either 900",  "joker 3",
                                            "starts 1500", "coins 1100",  "either 900", "joker 3",     "starts 1800",
                                            "coins 1300",  "shield 900",  "joker 3",    "starts 2100", "safe -1"};
    // Indexed by the number behind chain.Type, so the order must follow that enum. A shield is
    // told by its TypeBooster instead, and "either" stands for a rocket or a magnet.
    constexpr std::array kNames{"coins", "either", "joker", "starts", "safe"};
    int rocketsFirst = 0;
    for (int sid = 100; sid < 120; ++sid) {
        const auto chains = BuildTipsRushChains(sid);
        std::vector<std::string> rows;
        for (const TipsRushChainInfo& chain : chains) {
            const bool isShield = chain.TypeBooster == TypeBoosterForChain::COMBO_SHIELD;
            rows.push_back(fmt::format("{} {}", isShield ? "shield" : kNames.at(static_cast<std::size_t>(chain.Type)),
                                       chain.Count > 0 ? static_cast<float>(chain.Count) : chain.Time));
        }
        EXPECT_THAT(rows, testing::ElementsAreArray(expected));
        // The two boosters of equal time, at 1 and 5 and again at 13 and 17, must differ,
        // whichever comes first.
        EXPECT_NE(chains[1].TypeBooster, chains[5].TypeBooster);
        EXPECT_NE(chains[13].TypeBooster, chains[17].TypeBooster);
        rocketsFirst += chains[1].TypeBooster == TypeBoosterForChain::ROCKET ? 1 : 0;
    }
    // Both orders have to turn up among the twenty sids: a count of 0 or 20 would mean that the
    // sid changes nothing.
    EXPECT_THAT(rocketsFirst, testing::AllOf(testing::Gt(0), testing::Lt(20)));
}

class TipsRushTest : public EventsTest {
protected:
    static constexpr Wealth kSafe{.coins = 5000, .boosters = 3, .freeStartMinutes = 30};

    // The event counts as explained, since no progress is added before that, and has a day left,
    // so it ends only when a test lets that much time pass.
    static UserSaveData OnChain(int chain, int progress = 0) {
        UserSaveData profile = PennilessAt(26);
        profile.tipsRushInfo = {._wasGenerrate = true,
                                ._sid = 123,
                                ._wasShownAboutDialog = true,
                                ._remainingActiveTime = kDay,
                                ._currentChain = chain,
                                ._currentProgress = progress};
        return profile;
    }

    static TipsRushInfo& Event() { return Profile().GetTipsRushInfo(); }

    /// As the return from a level that was won with so many coins.
    static void ComeBackWith(int coins) {
        // The win is booked before the HUD returns, so the menu presents a gain that the profile
        // already holds.
        CurrentTipsRush().CalculateAndAddRequiredProgress(coins);
        Menu()->SetCoinsCountLabel(false);
        Menu()->ShowHud();
    }

    /// Whether every reward of the safe has reached its place in the reward dialog; a landed one waits in the menu.
    static bool SafeHasSpilled() {
        return Dialogs().GetDialogByType(DialogType::Reward) && Menu()->InterfaceLayer().FindDescendant("comboShield");
    }

    /// Take stands ready as the safe opens, and answers once the rewards have landed.
    void TakeTheSafe() const {
        ASSERT_TRUE(WaitUntil(SafeHasSpilled));
        Tap("TakeButton");
    }
};

TEST_F(TipsRushTest, TheFirstEventOpensAtLevel26OnItsOwnLadder) {
    UserSaveData profile = PennilessAt(25);
    profile.tipsRushInfo = {};
    // The game of the last seed goes on running after the loop and serves the checks below it.
    for (Options.seed = 1; Options.seed < 4; ++Options.seed) {
        Start(profile);
        EXPECT_FALSE(Event()._wasGenerrate);
        Profile().CurrentLevelId = 26;
        Menu()->ShowHud();
        EXPECT_EQ(CurrentTipsRush().Chains(), BuildTipsRushChains(Event()._sid));
    }
    CurrentTipsRush().CalculateAndAddRequiredProgress(5000);
    EXPECT_EQ(Event()._currentProgress, 0) << "nothing counts before the event is explained";

    ASSERT_TRUE(WaitForDialog(DialogType::TipsRushAbout));
    Tap("ButtonClose");
    EXPECT_TRUE(WaitUntil([] { return CanTap("TipsRushIcon"); }));
}

TEST_F(TipsRushTest, OneWinFillsSeveralChainsAndTheIconCatchesUp) {
    Start(OnChain(0));
    CurrentTipsRush().CalculateAndAddRequiredProgress(99);
    EXPECT_FALSE(CurrentTipsRush().NeedMoneyFlyAction);

    ComeBackWith(3599);
    // 3599 coins hold 35 full hundreds and give 350 points. The chains of 100 and 200 use up 300
    // of them and pay 300 coins and 600 seconds of a booster; the other 50 count towards the third
    // chain's 300.
    EXPECT_EQ(Owned(), (Wealth{.coins = 300, .boosterMinutes = 10}));
    Wait(1);
    EXPECT_EQ(TextOf("LabelCoinsCount"), "0") << "the coins have yet to fly";

    ASSERT_TRUE(WaitUntil([] { return CurrentTipsRush().Icon->CheckIfTheUpdateIsFinished(); }));
    EXPECT_EQ(TextOf("TipsRushIcon/Bar/Label"), "50/300");
    EXPECT_EQ(TextOf("LabelCoinsCount"), "300");
    ExpectMenuAnswers();
}

TEST_F(TipsRushTest, TheWholeLadderPaysOnceWhateverIsLeftOver) {
    Start(OnChain(0));
    // A million coins give 100,000 points, while the whole ladder costs 100 + 200 + ... + 2500 =
    // 32,500. Neither the rest nor the second win may pay anything more.
    CurrentTipsRush().CalculateAndAddRequiredProgress(1'000'000);
    CurrentTipsRush().CalculateAndAddRequiredProgress(1'000'000);
    Restart();
    // The chains pay 4800 coins and the safe 5000. Boosters run for 20 + 10 + 30 + 15 = 75
    // minutes, and free starts for 135 minutes plus the safe's 30.
    EXPECT_EQ(Owned(), (Wealth{9800, 15, 0, 3, 75, 165}));
    EXPECT_FALSE(CanTap("TipsRushIcon"));

    Restart(kHour);
    EXPECT_TRUE(WaitForDialog(DialogType::TipsRushAbout));
    EXPECT_EQ(Event()._currentChain, 0);
}

TEST_F(TipsRushTest, ALoadedChainOutsideTheLadderIsBroughtIntoIt) {
    // Loading moves -3 to the first chain, which costs 100, and 99 to the last, which costs 2500.
    for (const auto& [loaded, label] : {std::pair{-3, "0/100"}, std::pair{99, "0/2500"}}) {
        Start(OnChain(loaded));
        EXPECT_EQ(TextOf("TipsRushIcon/Bar/Label"), label);
        EXPECT_NE(CurrentTipsRush().GetActiveChain(), nullptr);

        // Written into the live record, the same number gets past the correction made on loading,
        // so the lookup itself has to cope with it.
        Event()._currentChain = loaded;
        EXPECT_EQ(CurrentTipsRush().GetActiveChain(), nullptr);
        EXPECT_THAT(TakeProblems().asserts, testing::SizeIs(1));
    }
}

TEST_F(TipsRushTest, AnEndedEventGoesOnceItsLadderWasSeen) {
    Start(OnChain(3, 10));
    // The first restart already outlasts the one day left. The second shows that the ended event
    // stays, however long, until its ladder is opened.
    Restart(2 * kDay);
    Restart(2 * kDay);
    CurrentTipsRush().CalculateAndAddRequiredProgress(50'000);
    EXPECT_EQ(Event()._currentProgress, 10);

    Tap("TipsRushIcon");
    ASSERT_TRUE(WaitForDialog(DialogType::TipsRush));
    Game().Tap(ReachableButtons("ButtonReward").front().point);
    Tap("TipsRushLockChain/Body/ButtonClose");
    Tap("TipsRush/Body/ButtonClose");
    ExpectMenuAnswers();
    EXPECT_FALSE(CurrentTipsRush().Icon);
    // The hour's pause starts when the ladder has been seen, not when the event ended, or the
    // restarts would have used it up.
    EXPECT_NEAR(Event()._remainingTimeToGenerate, kHour, 10);
}

TEST_F(TipsRushTest, TakeCountsOnceAndOnlyAfterTheSafesRewardsHaveLanded) {
    Start(OnChain(24, 2490));
    ComeBackWith(100);
    ASSERT_TRUE(WaitForDialog(DialogType::Reward));
    const Ref<Dialog> dialog = Dialogs().GetDialogByType(DialogType::Reward);
    const Ref<Button> take = dialog->GetNode().FindDescendant("TakeButton")->Get<Button>();
    ASSERT_TRUE(WaitUntil([&] { return take->GetNode().IsActive(); })) << "Take stands ready as the safe opens";
    EXPECT_FALSE(SafeHasSpilled());
    // Each check before the rewards have landed also clicks Take. Emitting the signal directly
    // gets past whatever would stop a tap, so the handler has to ignore these clicks itself.
    ASSERT_TRUE(WaitUntil([&] {
        if (SafeHasSpilled()) return true;
        take->Clicked.Emit();
        return false;
    }));
    EXPECT_FALSE(dialog->OnClose());
    EXPECT_EQ(TextOf("LabelCoinsCount"), "0");
    EXPECT_EQ(WidgetStateOf(*Menu()->InterfaceLayer().FindDescendant("comboShield")).sorting,
              (Sorting{SortingLayer::DialogLayer, dialog->GetCanvas().Order + 5}))
        << "a landed reward lies just over its dialog";

    Tap("TakeButton");
    // A second click right after the tap must not pay again, which the exact comparison with kSafe
    // would show.
    take->Clicked.Emit();
    ExpectMenuAnswers();
    EXPECT_EQ(Owned(), kSafe);
    EXPECT_EQ(TextOf("LabelCoinsCount"), "5.000");
    EXPECT_FALSE(CurrentTipsRush().Icon);
    EXPECT_EQ(Menu()->PlayButtonObject().Scale(), Vec2(1)) << "the pulses of four rewards overlap";
}

TEST_F(TipsRushTest, ASafeWonUnderADialogIsPresentedWhenThatHasClosed) {
    Start(OnChain(23, 2390));
    // 25,100 coins give 2510 points: 10 complete chain 23 and 2500 fill the safe's chain.
    ComeBackWith(25'100);
    Wait(1.5);
    Tap("TipsRushIcon");
    Wait(10);
    EXPECT_FALSE(Dialogs().GetDialogByType(DialogType::Reward));

    Tap("ButtonClose");
    TakeTheSafe();
    ExpectMenuAnswers();
    // Chain 23 also paid 2100 seconds of free starts, so the whole of Owned() would not equal
    // kSafe.
    EXPECT_EQ(Owned().coins, kSafe.coins);
}

TEST_F(TipsRushTest, ASafeWaitsWhileTheHudIsAway) {
    Start(OnChain(24, 2490));
    ComeBackWith(100);
    Wait(1.5);
    Menu()->HideMenuInterface({}, true);
    Wait(10);
    EXPECT_EQ(Dialogs().CountDialogs(), 0);

    Menu()->ShowHud();
    TakeTheSafe();
    ExpectMenuAnswers();
}

TEST_F(TipsRushTest, ANewEventDropsTheOldIconWhateverItWasDoing) {
    // Each time cuts the presentation of three finished chains at another moment: 2290 + 4910
    // points are just 2300 + 2400 + 2500.
    for (const double secondsIntoTheShow : {0.0, 1.2, 2.6, 4.0}) {
        SCOPED_TRACE(secondsIntoTheShow);
        Start(OnChain(22, 2290));
        ComeBackWith(49'100);
        Wait(secondsIntoTheShow);
        LeaveFor(2 * kHour);
        ASSERT_EQ(Event()._currentChain, 0);

        Wait(5);
        if (Dialogs().GetDialogByType(DialogType::TipsRushAbout)) Tap("ButtonClose");
        ExpectMenuAnswers();
        EXPECT_EQ(TextOf("LabelCoinsCount"), "5.000");
    }
}

TEST_F(TipsRushTest, ALoadedBarFullerThanItsChainNeitherCountsBackNorHoldsTheMenu) {
    // Nothing can be added to INT_MAX in an int, so the loaded progress has to be brought down
    // before the win is counted.
    Start(OnChain(0, INT_MAX));
    ComeBackWith(3599);
    ASSERT_TRUE(
        WaitUntil([] { return !CurrentTipsRush().Icon || CurrentTipsRush().Icon->CheckIfTheUpdateIsFinished(); }));
    ExpectMenuAnswers();
}

TEST_F(TipsRushTest, ADamagedRecordOfARunningEventStillClimbsTheLadder) {
    UserSaveData profile = OnChain(0, -500);
    profile.tipsRushInfo._mainRewardAvailable = true;
    Start(profile);
    // 1500 coins give 150 points, enough for the first chain from zero but not from -500.
    CurrentTipsRush().CalculateAndAddRequiredProgress(1500);
    EXPECT_GT(CurrentTipsRush().GetCurrentChainId(), 0);
}

}  // namespace
}  // namespace lake
