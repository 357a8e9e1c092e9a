/*
 * Moves time forward by frames, absences, focus changes and restarts, and checks what is left on
 * the clocks kept in User. The tests either call UpdateTime directly, whose second argument marks
 * time away, or go through the game and the engine, so that the hand-over between them is tested
 * as well. The fixture starts the game first, because Profile() and Game() need it running.
 */
#include "platform/Engine.h"
#include "support/GameTest.h"

namespace lake {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kHour = 3600;

class TimersTest : public GameTest {
protected:
    void SetUp() override {
        Start(ProfileAtLevel(2));
        // The stories told below use up 12 hours in all, so this countdown is far from zero when
        // they end. At zero it would stop, and lost or doubled time would no longer show.
        Profile().UnlimFreeLevelStart = 100 * kHour;
    }

    /// Stands still for as long as every moment reaches the timers once.
    [[nodiscard]] double EndOfFreeStarts() const {
        // The wall clock in seconds plus the time left is the moment at which the free starts end.
        // An hour that is missed moves it 3600 later, and an hour counted twice moves it 3600
        // earlier.
        return static_cast<double>(Game().GetServices().clock->Now()) / kWallSecond + Profile().UnlimFreeLevelStart;
    }
};

TEST_F(TimersTest, AFrameCountsForAsLongAsItTookUpToASecond) {
    User& user = Profile();
    const double playTime = user.PlayTime();
    const double freeStarts = user.UnlimFreeLevelStart;
    // A stall moves the game on by a tenth of a second, but the clocks of play see all of it, up to a second.
    Engine::Get().RunFrame(0.1f, 0.6f);
    EXPECT_NEAR(user.PlayTime(), playTime + 0.6, 1e-6);
    Engine::Get().RunFrame(0.1f, 5);
    EXPECT_NEAR(user.PlayTime(), playTime + 1.6, 1e-6);
    // With a single argument the two seconds are cut to one as well, so the three frames add 0.6 +
    // 1 + 1 = 2.6.
    Engine::Get().RunFrame(2);
    EXPECT_NEAR(user.PlayTime(), playTime + 2.6, 1e-6);
    EXPECT_NEAR(user.UnlimFreeLevelStart, freeStarts - 2.6, 1e-6);
}

TEST_F(TimersTest, TheLongestClocksCountSingleFrames) {
    User& user = Profile();
    user.GetBattlePassInfo() = {._wasGenerrate = true, ._remainingActiveTime = BattlePassInfo::_timeActive};
    user.GetTipsRushInfo() = {._wasGenerrate = true, ._remainingActiveTime = TipsRushInfo::_timeActive};
    // 36,000 small steps make 600 seconds. In single precision, numbers near two million lie 0.125
    // apart, so taking 1/60 from one would change nothing; the tolerance of 0.01 catches such a
    // loss.
    for (int frame = 0; frame < 600 * 60; ++frame) user.UpdateTime(kFrame, false);
    EXPECT_NEAR(user.GetBattlePassInfo()._remainingActiveTime, BattlePassInfo::_timeActive - 600, 0.01);
    EXPECT_NEAR(user.GetTipsRushInfo()._remainingActiveTime, TipsRushInfo::_timeActive - 600, 0.01);
}

TEST_F(TimersTest, EveryStretchOfTimeArrivesExactlyOnce) {
    const auto leave = [this] {
        // Focus has to go before the clock moves, or the hour would not be one spent in the
        // background.
        Game().SetFocus(false);
        Game().Away(kHour);
    };
    const auto comeBack = [this] { Game().SetFocus(true); };
    const auto frame = [this] { Game().RunFrame(); };
    const auto restart = [this] { Restart(kHour); };
    const auto sleep = [this] {
        Game().Away(kHour);
        // Focus stays, so no return can report the hour; the signal is the one notice of it.
        Engine::Get().TimeSkipped.Emit(kHour);
    };
    const std::map<std::string, std::vector<std::function<void()>>> stories{
        {"a restart", {restart}},
        {"a focus loss", {leave, comeBack}},
        {"the machine sleeping while the game has focus", {sleep}},
        {"quitting in the background", {leave, restart}},
        {"quitting at the return", {leave, comeBack, frame, restart}},
        {"leaving again at once", {leave, comeBack, frame, leave, comeBack}},
        {"leaving again and quitting", {leave, comeBack, leave, restart}},
    };
    for (const auto& [name, steps] : stories) {
        // Taken anew for each story, so that an error in one is not reported again for those after
        // it.
        const double end = EndOfFreeStarts();
        for (const auto& step : steps) step();
        // The wait lets frames deliver what is still due. It moves the clock and the countdown
        // alike, so their sum stays put, and 0.005 is less than a third of one frame.
        Wait(0.1);
        EXPECT_NEAR(EndOfFreeStarts(), end, 0.005) << name;
    }
}

TEST_F(TimersTest, AClockSetBackCostsOneSecondAfterAFocusLossAndNothingAfterARestart) {
    Game().SetFocus(false);
    Game().Away(-kHour);
    Game().SetFocus(true);
    Wait(2 * kFrame);
    // Of 360,000 seconds, one goes for the return and two frames for the wait; the hour backwards
    // is not added to the countdown.
    EXPECT_NEAR(Profile().UnlimFreeLevelStart, 100 * kHour - 1 - 2 * kFrame, 0.001);

    Restart(-kHour);
    EXPECT_EQ(Main().DeltaTimeFromLastSave, 0);
}

TEST_F(TimersTest, TimeAwaySparesTheClocksOfPlay) {
    User& user = Profile();
    user.SetUnlimBoosterTime(ItemViewType::StartRocket, 2 * kHour);
    user.SetUnlimBoosterTime(ItemViewType::StartShield, 10);
    user.GetGeneratorCoinsInfo() = GeneratorCoinsInfo::GenerateInfo();
    user.GetSpecialOfferInfos() = {._offerInfo = OfferInfo::Sale1()};
    const double playTime = user.PlayTime();
    int expiries = 0;
    user.UnlimTimeExpired.Add(user, [&] { ++expiries; });

    user.UpdateTime(1000, true);
    // Together 1500 seconds: the rocket falls from 7200 to 5700. The shield's ten seconds run out
    // in the first call, and the second must not announce that again, hence one expiry.
    user.UpdateTime(500, true);
    EXPECT_EQ(user.GetUnlimBoosterTime(ItemViewType::StartRocket), 2 * kHour - 1500);
    EXPECT_EQ(user.GetUnlimBoosterTime(ItemViewType::StartShield), 0);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(user.GetGeneratorCoinsInfo()._remainingActiveTime, kHour - 1500);
    EXPECT_EQ(user.PlayTime(), playTime);
    EXPECT_EQ(user.GetSpecialOfferInfos()._timeWithoutOffer, 0);
    EXPECT_EQ(user.GetSpecialOfferInfos()._offerInfo._remainingActiveTime, OfferInfo::kDuration);

    // The same call with false moves the offer clocks, which the 1500 seconds away had left alone.
    user.UpdateTime(1, false);
    EXPECT_EQ(user.GetSpecialOfferInfos()._timeWithoutOffer, 1);
    EXPECT_EQ(user.GetSpecialOfferInfos()._offerInfo._remainingActiveTime, OfferInfo::kDuration - 1);
}

TEST_F(TimersTest, TheNextSeasonComesAFullWaitAfterThePlayerHasSeenTheEnd) {
    User& user = Profile();
    BattlePassInfo& season = user.GetBattlePassInfo();
    season = {._wasGenerrate = true, ._sid = 7, ._remainingActiveTime = 10, ._currentProgress = 30};

    for (int absence = 0; absence < 2; ++absence) {
        // The first absence ends the season and the second finds it ended, yet the wait stays at
        // its full length. Each also outlasts the 100 hours of free starts, so what remains at the
        // end comes from the new season alone.
        user.UpdateTime(1000 * kHour, true);
        EXPECT_EQ(season._remainingActiveTime, 0);
        EXPECT_EQ(season._remainingTimeToGenerate, BattlePassInfo::_timeToNextGeneration);
    }
    // From here on the wait counts down, even while away. One second short of it, season 7 is
    // still in place.
    season._lastCast = false;
    user.UpdateTime(BattlePassInfo::_timeToNextGeneration - 1, true);
    EXPECT_EQ(season._sid, 7);

    user.UpdateTime(1, true);
    EXPECT_GE(season._sid, 100);
    EXPECT_EQ(season._remainingActiveTime, BattlePassInfo::_timeActive);
    EXPECT_EQ(season._currentProgress, 0);
    EXPECT_THAT(season._receivedRewardIds, testing::ElementsAre("0_Pay"));
    // The opening hour, and the ten minutes that the old season's 30 keys had earned but not claimed.
    EXPECT_EQ(user.UnlimFreeLevelStart, kHour + 600);
}

using StartSceneTest = GameTest;

TEST_F(StartSceneTest, FocusLostAndRegainedBeforeTheSceneIsUpChangesNothing) {
    UserSaveData profile = ProfileAtLevel(2);
    profile.unlimFreStart = 100 * kHour;
    PutProfile(Options, profile);
    // Built by hand, as the test has to act before the scene exists; the next line makes sure that
    // it does not yet.
    Driver game(Options);
    ASSERT_FALSE(Main().Board);
    const double freeStarts = Profile().UnlimFreeLevelStart;

    game.SetFocus(false);
    EXPECT_THAT(game.GetServices().notifications->Scheduled(), testing::IsEmpty());
    game.Away(kHour);
    game.SetFocus(true);
    game.Wait(1);
    ASSERT_TRUE(Main().Board);
    // Only the second of frames has reached the timers, not the hour.
    EXPECT_NEAR(Profile().UnlimFreeLevelStart, freeStarts - 1, 0.01);
}

TEST_F(TimersTest, APlayerIsShortOfCoinsBelowFourLaunches) {
    User& user = Profile();
    user.CurrentLevelId = 4;
    // Leaves one coin less than four launches cost: with 1000 coins and a cost of 100, 601 are
    // taken and 399 stay.
    user.DecCoinsCount(user.Coins() - 4 * Economy().GetLaunchCost(1, 4) + 1, "test", false);
    user.UpdateTime(1, false);
    EXPECT_EQ(user.TimeShortageOfCoins(), 1);
    // Now exactly four launches are covered, which is no shortage, and the time counted so far
    // goes back to 0 instead of just standing still.
    user.IncCoinsCount(1, false);
    user.UpdateTime(1, false);
    EXPECT_EQ(user.TimeShortageOfCoins(), 0);
}

}  // namespace

}  // namespace lake
