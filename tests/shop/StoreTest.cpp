/*
 * Covers the list of store entries and the two places that sell them, the store tab and the store
 * dialog. The first test works on bare data; the others start the game, some on a store file of
 * their own, which must be added before Start. Grants are compared with the coins held before, and
 * the pack test reads them from the saved profile, so it also proves that they were stored.
 */
#include "meta/carousel/ScrollScreen.h"
#include "platform/base/Diagnostics.h"
#include "platform/scene/Node.h"
#include "shop/StoreOfferData.h"
#include "support/GameTest.h"

namespace lake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> NamesOf(const std::vector<StoreOfferInfo>& entries) {
    std::vector<std::string> names;
    for (const StoreOfferInfo& entry : entries) names.push_back(entry.Name);
    return names;
}

TEST(StoreOfferDataTest, SortsByKindThenIdAndKeepsEqualEntriesInOrder) {
    StoreOfferData data;
    data.Info = {{.Name = "coins", .Type = OfferType::Coin, .ID = 1},
                 {.Name = "offer_7_b", .Type = OfferType::Pack, .ID = 5},
                 {.Name = "twin", .Type = OfferType::Pack, .ID = 5},
                 {.Name = "offer_x", .Type = OfferType::Pack, .ID = 2},
                 {.Name = "Sale1", .Type = OfferType::Special, .ID = 9}};

    // Packs come before coins even though the coin entry has the lowest id, and special offers are
    // left out. The two entries with id 5 keep their order, and a search by id finds the first of
    // them.
    EXPECT_THAT(NamesOf(data.GetStoreOffers()), ElementsAre("offer_x", "offer_7_b", "twin", "coins"));
    EXPECT_EQ(data.GetOfferById(5)->Name, "offer_7_b");
    // The new name follows the highest number found in the names, 7 in "offer_7_b"; "offer_x" has
    // none to count.
    EXPECT_EQ(data.AddOfferInfo().Name, "offer_8");

    // Names are matched with their case, so "sale1" does not find "Sale1".
    EXPECT_FALSE(data.GetOfferByName("sale1"));
    EXPECT_THAT(TakeProblems().asserts, ElementsAre(HasSubstr("Name sale1 not found!")));
}

class StoreTest : public GameTest {
protected:
    static Node* InTab(const std::string& path) {
        return Carousel()->GetScreenByType(TypeScreen::STORE)->Root().Find("List/Content/" + path);
    }
};

TEST_F(StoreTest, TheTabGrantsEverythingInAPackAsOftenAsItIsTaken) {
    AddContent("data/store_offers.json", R"([{"name": "pack", "type": "Pack", "id": 1, "header": 2510,
        "coinsCount": 12345, "startMagnetCount": 1, "startRocketCount": 2, "startShieldCount": 3, "jokerCount": 4,
        "undoCount": 5, "freeLevelStartCount": 6, "freeLevelStartTime": 3600, "bestPrice": true,
        "playersChoice": true}])");
    Start(ProfileAtLevel(15));
    const int coins = Profile().Coins();
    Tap("ButtonBuyCoins");
    // Unlike in the dialog, the entry stays on sale after a purchase, so both taps grant the pack.
    Tap("pack/Root/BuyButton");
    Tap("pack/Root/BuyButton");
    Wait(1);

    const UserSaveData saved = SavedProfile();
    EXPECT_EQ(saved.coins, coins + 2 * 12345);
    // Twice the pack's 1 to 6, so the profile must start with none of these.
    EXPECT_THAT((std::array{saved.startMagnet, saved.startRocket, saved.startShield, saved.joker, saved.undo,
                            saved.freeLevelStart}),
                ElementsAre(2, 4, 6, 8, 10, 12));
    // Two grants of 3600 seconds add up; the tolerance covers the time that runs while the game
    // does.
    EXPECT_NEAR(saved.unlimFreStart, 7200, 2);
    EXPECT_EQ(TextOf("Balance/Count"), Utility::GetCountStringDividedByDot(saved.coins));

    EXPECT_EQ(TextOf("CountCoinsLabel"), "12.345");
    EXPECT_EQ(TextOf("Free/CountLabel"), "x6") << "a count holds over a time";
    EXPECT_FALSE(InTab("pack")->FindDescendant("UnlimIcon")->IsActive());
    // The entry asks for both badges, but only the best-price one is present.
    EXPECT_TRUE(InTab("pack")->FindDescendant("BestPrice"));
    EXPECT_FALSE(InTab("pack")->FindDescendant("PlayersChoice"));
}

TEST_F(StoreTest, AnEntryWithoutItsPictureIsAssertedAndStillWorks) {
    AddContent("data/store_offers.json", R"([{"name": "heap", "type": "Coin", "id": 999, "coinsCount": 7}])");
    Start(ProfileAtLevel(15));
    // The missing picture is reported during the start and must be taken here, or TearDown would
    // fail the test.
    EXPECT_EQ(TakeProblems().asserts.size(), 1);

    const int coins = Profile().Coins();
    Tap("TabStore");
    Tap("heap/Root/BuyButton");
    EXPECT_EQ(Profile().Coins(), coins + 7);
}

TEST_F(StoreTest, TheDialogShowsTwoOfEachKindAndThenEverythingAndGrantsOnce) {
    Start(ProfileAtLevel(15));
    const int coins = Profile().Coins();
    // Asking for one coin more than the player has is what opens the store dialog.
    EXPECT_FALSE(Profile().IsHaveCoins(coins + 1, {.needStoreDlg = true}));
    Wait(2);
    EXPECT_EQ(ReachableButtons("BuyButton").size(), 4);
    for (const std::string name : {"offer_1", "offer_2", "offer_6", "offer_7"}) {
        EXPECT_TRUE(CanTap("ContentFirstPage/" + name + "/Root/BuyButton")) << name;
    }

    Tap("NextPageButton");
    Wait(2);
    EXPECT_FALSE(CanTap("NextPageButton"));
    // The wanted entry is far down the second page, so the list is dragged up three times and then
    // given time to settle.
    for (int i = 0; i < 3; ++i) Game().Drag({0, -800}, {0, 600}, 0.3f);
    Wait(2);
    const std::vector<ReachableButton> last = ReachableButtons("ContentSecondPage/offer_11/Root/BuyButton");
    ASSERT_EQ(last.size(), 1);
    // Both taps use the stored point, so the second arrives while the dialog closes; the sum below
    // allows for one grant only.
    Game().Tap(last[0].point);
    Game().Tap(last[0].point);
    EXPECT_TRUE(WaitForNoDialog());
    EXPECT_EQ(Profile().Coins(), coins + Main().GetStoreOfferData().GetOfferById(11)->CoinsCount);
}

}  // namespace
}  // namespace lake
