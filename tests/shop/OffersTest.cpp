/*
 * Checks when special offers appear, how long they run and what taking one does. NextOffer is
 * tested alone on a table; the other tests run the whole game from a prepared profile. Two kinds
 * of time matter: Play feeds play time straight to the profile, while Restart lets time pass with
 * the game closed, and only the first moves an offer along.
 */
#include "meta/hub/MenuBoard.h"
#include "platform/base/Diagnostics.h"
#include "shop/StoreOfferData.h"
#include "shop/offers/OffersController.h"
#include "support/GameTest.h"

namespace lake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(NextOfferTest, FollowsTheLevelTheWaitAndWhatHasBeenShown) {
    struct Case {
        int level;
        double timeWithoutOffer;
        std::vector<std::string> doNotShow;
        std::string expected;
    };
    const std::vector<Case> cases{
        {29, 99999, {}, ""},
        {30, 0, {}, "BeginnerPackage"},
        {30, 10799, {"BeginnerPackage"}, ""},
        {30, 10800, {"BeginnerPackage"}, "Sale1"},
        {30, 10800, {"BeginnerPackage", "Sale1"}, "Sale2"},
        {30, 10800, {"BeginnerPackage", "Sale1", "Sale2", "Sale3"}, "Sale3"},
    };
    for (const Case& c : cases) {
        SpecialOfferInfos infos{._timeWithoutOffer = c.timeWithoutOffer, ._doNotShow = c.doNotShow};
        EXPECT_EQ(NextOffer(infos, c.level).value_or(OfferInfo())._name, c.expected);
        // With an offer already running there is no next one, whatever the level and the wait.
        infos._offerInfo = OfferInfo::Sale1();
        EXPECT_FALSE(NextOffer(infos, c.level)) << "one at a time";
    }
}

class OffersTest : public GameTest {
protected:
    void StartWithTheBeginnerPack() {
        UserSaveData profile = ProfileAtLevel(31);
        profile.specialOfferInfos = {};
        // Marks the tips rush as generated and its about dialog as shown, with ample time left.
        profile.tipsRushInfo = {._wasGenerrate = true, ._wasShownAboutDialog = true, ._remainingActiveTime = 1e6};
        Start(profile);
        // A failed assertion here leaves only this helper and not the test that called it.
        ASSERT_TRUE(WaitForDialog(DialogType::Offer));
    }
    void CloseOffer() const {
        Tap("Offer/Body/CloseButton");
        ASSERT_TRUE(WaitForNoDialog());
        Wait(1);
    }
    static SpecialOfferInfos& Infos() { return Profile().GetSpecialOfferInfos(); }
    static void Play(double seconds) { Profile().UpdateTime(seconds, false); }
};

TEST_F(OffersTest, EachOfferRunsInPlayTimeGivesItsLastChanceAndMakesWayForTheNext) {
    StartWithTheBeginnerPack();
    // Sale3 stands twice because the last offer repeats.
    for (const std::string name : {"BeginnerPackage", "Sale1", "Sale2", "Sale3", "Sale3"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WaitForDialog(DialogType::Offer));
        EXPECT_EQ(Infos()._offerInfo._name, name);
        EXPECT_EQ(TextOf("LastCast/Label"), "");
        CloseOffer();
        EXPECT_TRUE(CanTap("OfferButton"));

        // An hour away costs the offer nothing, and its dialog does not open a second time.
        Restart(3600);
        EXPECT_EQ(Dialogs().CountDialogs(), 0);
        EXPECT_NEAR(Infos()._offerInfo._remainingActiveTime, OfferInfo::kDuration, 20);

        // Playing the full duration uses the offer up. The next start shows the dialog once more
        // with its last-chance label, and closing that takes the icon away.
        Play(OfferInfo::kDuration);
        Wait(0.1);
        EXPECT_EQ(TextOf("LeftTime"), GameText(73));
        Restart();
        ASSERT_TRUE(WaitForDialog(DialogType::Offer));
        EXPECT_NE(TextOf("LastCast/Label"), "");
        CloseOffer();
        EXPECT_FALSE(CanTap("OfferButton"));

        // 20000 seconds away would exceed the wait of 10800 if they counted, yet no offer is on.
        // Playing 10800 seconds brings the next.
        Restart(20000);
        EXPECT_FALSE(Infos()._offerInfo._enable);
        Play(10800);
        Restart();
    }
    // Sale3 is never put on this list, which is what lets it return.
    EXPECT_THAT(Infos()._doNotShow, ElementsAre("BeginnerPackage", "Sale1", "Sale2"));
}

TEST_F(OffersTest, TakingAnOfferGrantsItOnceAndEndsIt) {
    StartWithTheBeginnerPack();
    const int coins = Profile().Coins();
    // The point is kept so that the second tap lands on the same spot while the dialog is closing.
    // The fixture's own Tap would first wait for the button to be reachable again.
    const Vec2 button = ReachableButtons("StoreOfferSpecialItem/BuyButton").at(0).point;
    Game().Tap(button);
    Game().Tap(button);
    EXPECT_NE(TextOf("Offer/Body/Stage/Timer/Time"), GameText(73)) << "the closing dialog keeps its time";
    ASSERT_TRUE(WaitForNoDialog());
    Wait(1);

    EXPECT_EQ(SavedProfile().coins, coins + Main().GetStoreOfferData().GetOfferByName("BeginnerPackage")->CoinsCount);
    EXPECT_THAT(SavedProfile().specialOfferInfos._doNotShow, ElementsAre("BeginnerPackage"));
    EXPECT_FALSE(CanTap("OfferButton"));
    EXPECT_TRUE(CanTap("ButtonPlay"));
}

TEST_F(OffersTest, AnOfferThatBeginsUnderADialogOnlyShowsItsIcon) {
    Start(ProfileAtLevel(15));
    // The game starts below level 30, so no offer can begin before the other dialog is open.
    Profile().CurrentLevelId = 30;
    Infos() = {};
    Dialogs().StartDialog(DialogType::BoostersAbout);
    Menu()->ShowHud();
    Wait(3);

    EXPECT_FALSE(Dialogs().GetDialogByType(DialogType::Offer));
    // The offer counts as having shown its dialog although it did not open.
    EXPECT_TRUE(Infos()._offerInfo._wasShownDialogAfterCreate);
    EXPECT_NE(TextOf("LeftTime"), "");
}

TEST_F(OffersTest, AMissingEntryOrIconIsAssertedAndTheDialogStillCloses) {
    // Content is picked up at a start, so both files must be in place before it: a store without
    // entries and a template that does not parse.
    AddContent("data/store_offers.json", "[]");
    AddContent("templates/Prefabs/Offers/Buttons/BeginnerPackButton.xml", "<");
    StartWithTheBeginnerPack();
    EXPECT_FALSE(CanTap("BuyButton"));
    CloseOffer();
    Menu()->GetOffersController()->RemoveOffer();
    // Taking the problems also keeps TearDown from failing on them.
    EXPECT_THAT(TakeProblems().asserts, Contains(HasSubstr("Name BeginnerPackage not found!")));
}

}  // namespace
}  // namespace lake
