/*
 * Checks the price calculations on a small hand-made economy, then puts defective economies into a
 * running game to see that it asserts and carries on with zero prices. The first two tests need no
 * game, as the data object computes prices by itself.
 */
#include "core/settings/GameEconomyData.h"
#include "platform/base/Diagnostics.h"
#include "support/GameTest.h"

namespace lake {
namespace {

using testing::IsEmpty;
using testing::Not;

/// The base cost is 99 up to level 9, 200 from level 10 and 300 from level 20.
GameEconomyData SampleEconomy() {
    // The increases are listed with the higher level first, and the launch cost has a fraction, so
    // neither ascending order nor whole numbers can be taken for granted.
    GameEconomyData economy{.GameEconomyIncreaseCostInfos = {{20, 100}, {10, 101}}, .LaunchCost = 99.9f};
    // The second value is the level from which a bet is offered: 10, 20 and 30 for bets 1, 2 and
    // 3. At level 20 that gives bets 1 and 2, the limit itself included.
    for (int bet = 1; bet <= 3; ++bet) economy.GameEconomyInfos.push_back({bet, bet * 10, 1, 2, 3, 4, 5, 6});
    return economy;
}

TEST(EconomyTest, EveryIncreaseUpToTheLevelAddsToTheLaunchCost) {
    const GameEconomyData economy = SampleEconomy();
    EXPECT_EQ(economy.GetLaunchCost(1, 9), 99);
    // The fraction is dropped before the bet multiplies: 99.9 + 101 gives 200, times 2 is 400,
    // whereas 200.9 times 2 would have come to 401.
    EXPECT_EQ(economy.GetLaunchCost(2, 10), 400);
    EXPECT_EQ(economy.GetLaunchCost(3, 25), 900);
    EXPECT_THAT(economy.GetAvailableStartCoeffs(20), testing::ElementsAre(1, 2));
}

// At level 10 the base is 200, so a launch with bet 2 costs 400, and the first five cards, joker,
// magnet, rocket and shield cost 1, 2, 3, 4 and 5 times that. Bet 3 keeps these factors on 600,
// but bet 1 has 2, 6, 6, 10 and 15 times its 200. A second five cards costs 200 more than the
// first at each bet.
TEST(EconomyTest, EachPriceHasItsOwnFactorForEachBet) {
    const GameEconomyData economy = SampleEconomy();
    const struct {
        int bet, fiveCards, secondFiveCards, joker, magnet, rocket, shield, thirdUndo;
    } rows[] = {
        {1, 400, 600, 1200, 1200, 2000, 3000, 360},
        {2, 400, 600, 800, 1200, 1600, 2000, 720},
        {3, 600, 800, 1200, 1800, 2400, 3000, 1080},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bet);
        EXPECT_EQ(economy.GetFiveCardCost(row.bet, 10, 0), row.fiveCards);
        EXPECT_EQ(economy.GetFiveCardCost(row.bet, 10, 1), row.secondFiveCards);
        EXPECT_EQ(economy.GetJokerCost(row.bet, 10), row.joker);
        EXPECT_EQ(economy.GetStartJokerCost(row.bet, 10), row.magnet);
        EXPECT_EQ(economy.GetStartRocketCost(row.bet, 10), row.rocket);
        EXPECT_EQ(economy.GetStartShieldCost(row.bet, 10), row.shield);
        EXPECT_EQ(economy.GetUndoCost(row.bet, 10, 2), row.thirdUndo);
    }
}

using BrokenEconomyTest = GameTest;

// The first economy has no row for any bet; the second has a row for bet 1 but sets no launch
// cost. Both replace the live data after the start, so running frames meet them too.
TEST_F(BrokenEconomyTest, AMissingBetOrAFreeLaunchAssertsAndTheGameGoesOn) {
    Start(ProfileAtLevel(5));
    for (const GameEconomyData& economy :
         {GameEconomyData(), GameEconomyData{.GameEconomyInfos = {{.StartCoeff = 1}}}}) {
        Economy() = economy;
        Wait(0.05);
        EXPECT_EQ(Profile().TimeShortageOfCoins(), 0);
        EXPECT_EQ(GameResources::Instance().GetBoosterPrice(ItemViewType::Joker, 1, 5), 0);
        EXPECT_THAT(TakeProblems().asserts, Not(IsEmpty()));
    }
}

}  // namespace

}  // namespace lake
