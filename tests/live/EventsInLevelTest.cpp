/*
 * Wins one scripted level while both events run, then follows the earnings from the profile to the
 * icons in the menu.
 */
#include <fmt/format.h>

#include "board/BoardTest.h"
#include "live/common/LiveEvents.h"
#include "live/tipsrush/TipsRush.h"

namespace lake {
namespace {

using EventsInLevelTest = BoardTest;

TEST_F(EventsInLevelTest, AWonLevelBringsItsKeysAndTipsToTheMenu) {
    Player = ProfileAtLevel(50);
    Player.tipsRushInfo = {._wasGenerrate = true, ._wasShownAboutDialog = true, ._remainingActiveTime = 9000};
    Player.battlePassInfo = {._wasGenerrate = true, ._wasShownAboutDialog = true, ._remainingActiveTime = 9000};
    TestLevel level{.forced = "2_hearts"};
    // The run starts from the forced 2_hearts and goes on from 3_hearts to 8_hearts, each card one
    // rank above the last, so the cards must be tapped in the order of this list.
    for (int i = 0; i < 6; ++i) level.cards.push_back({fmt::format("{}_hearts", i + 3), 100 + 170 * i});
    Play(level);
    for (const TestCard& card : level.cards) TapCard(card.image);

    ASSERT_TRUE(IsWon());
    EXPECT_EQ(Profile().GetBattlePassInfo()._colectedProgress, 2) << "a run of one colour doubles the key";
    const int tips = CurrentTipsRush().CollectedProgress;
    EXPECT_GT(tips, 0);
    EXPECT_EQ(Profile().GetTipsRushInfo()._currentProgress, tips);

    // The predicate itself taps ButtonContinue whenever that can be tapped, so it gets through as
    // many dialogs in a row as the win brings.
    ASSERT_TRUE(WaitUntil([this] {
        if (CanTap("ButtonContinue")) Tap("ButtonContinue");
        return Dialogs().CountDialogs() == 0;
    }));
    EXPECT_TRUE(WaitUntil([&] { return TextOf("TipsRushIcon/Bar/Label") == fmt::format("{}/100", tips); }));
    EXPECT_TRUE(WaitUntil([] { return TextOf("BattlePassIcon/Marker/Badge/Count") == "2"; }));
    Wait(1);
    Tap("ButtonPlay");
    EXPECT_TRUE(WaitForDialog(DialogType::LevelStart));
}

}  // namespace
}  // namespace lake
