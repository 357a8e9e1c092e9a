/*
 * Starts each purchase with no coins, buys coins or a pack in the store that opens instead, and
 * checks that the player comes back to the same place. The store never completes the purchase by
 * itself: each test repeats its tap or undo afterwards, and only then is the thing granted.
 */
#include "board/BoardTest.h"
#include "core/MainController.h"
#include "shop/StoreOfferData.h"

namespace lake {
namespace {

/// Every way to run out of coins leads through the store and back.
class ShortOfCoinsTest : public BoardTest {
protected:
    ShortOfCoinsTest() {
        Player.coins = 0;
        for (const char* flag : {"was_used_joker", "was_used_undo", "was_used_buying_five_cards"}) {
            Player.flags.push_back({flag, "True"});
        }
    }

    void TakeInStore(const std::string& entry) const {
        ASSERT_TRUE(WaitForDialog(DialogType::Store));
        Wait(1);
        Tap("ContentFirstPage/" + entry + "/Root/BuyButton");
        // Waits for the store alone to go, since the dialog that led to it may still be open
        // beneath.
        ASSERT_TRUE(WaitUntil([] { return !Dialogs().GetDialogByType(DialogType::Store); }));
        Wait(1);
    }

    static int CoinsOf(std::string_view entry) { return Main().GetStoreOfferData().GetOfferByName(entry)->CoinsCount; }

    // None of the forced cards is next in rank to the nine on the board.
    const TestLevel Stuck{.cards = {{"9_clubs"}}, .forced = "2_hearts 3_hearts 4_hearts", .deckCount = 3};
};

TEST_F(ShortOfCoinsTest, BeforeALevel) {
    StartWithLevel(Stuck);
    Tap("ButtonPlay");
    ASSERT_TRUE(WaitForDialog(DialogType::LevelStart));
    // The first tap opened the level's dialog; this one asks to launch and runs into the store.
    Tap("ButtonPlay");
    TakeInStore("offer_6");
    EXPECT_FALSE(CanTap("ButtonStars")) << "the menu stays blocked under the dialog that is still open";

    Tap("ButtonPlay");
    WaitForDeal();
    EXPECT_EQ(Profile().Coins(), CoinsOf("offer_6") - Economy().GetLaunchCost(1, kLevel));
}

TEST_F(ShortOfCoinsTest, ForAJoker) {
    Play(Stuck);
    Tap("ButtonBoosterJoker");
    TakeInStore("offer_2");
    EXPECT_EQ(TextOf("ButtonBoosterJoker/ItemCount/PriceObj/PriceLabel"), "2");

    Tap("ButtonBoosterJoker");
    Wait(2);
    EXPECT_EQ(OpenName(), "joker");
}

TEST_F(ShortOfCoinsTest, ForAnUndo) {
    Play(Stuck);
    const std::string first = OpenName();
    Draw();
    Undo();
    TakeInStore("offer_6");
    // The draw still stands after the store, so the undo has to be asked for again.
    EXPECT_NE(OpenName(), first);
    Undo();
    EXPECT_EQ(OpenName(), first);
}

TEST_F(ShortOfCoinsTest, ForFiveMoreCards) {
    Play(Stuck);
    // Draws until the end-turn button appears, but no more often than the deck has cards.
    for (int i = 0; i < Stuck.deckCount && !CanTap("ButtonEndTurn"); ++i) Draw();
    Tap("ButtonEndTurn");
    Tap("ButtonBuy");
    TakeInStore("offer_6");
    Tap("ButtonBuy");
    EXPECT_TRUE(WaitForNoDialog());
    EXPECT_EQ(Profile().Coins(), CoinsOf("offer_6") - Economy().GetFiveCardCost(1, kLevel, 0));
    Wait(3);
    const std::string last = OpenName();
    Draw();
    EXPECT_NE(OpenName(), last);
}

}  // namespace
}  // namespace lake
