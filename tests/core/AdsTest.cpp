/*
 * Tests when an advertisement pays, using the house card that stands in for a network's own
 * screen. ShowAd starts one with a callback that raises Payments, and the tests then close it
 * early, let it run out or quit under it. The first test repeats this for several build settings.
 * The last leaves the game's own ads aside and drives a fallback manager by hand through a fake
 * network.
 */
#include "core/services/AdsManager.h"
#include "core/services/FallbackAdsManager.h"
#include "platform/base/Diagnostics.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "support/GameTest.h"

namespace lake {
namespace {

struct Network {
    const char* name;
    /// Build settings under which only this network has ads.
    const char* settings;
};

class AdsTest : public GameTest {
protected:
    // Raises the count of requests as well, so that a test can see whether the ad resets it. If no
    // ad is available, the assertion leaves this method without starting one.
    void ShowAd(bool isInterstitial) {
        ASSERT_TRUE(isInterstitial ? Ads().InterstitialAdsAvailable() : Ads().RewardAdsAvailable());
        Profile().IncrCountRequestsInterstitial();
        Ads().StartShowAd(isInterstitial, {Main(), [this] { ++Payments; }}, "level_start");
    }
    void CloseEarly() const {
        Tap("HouseAd/ButtonClose");
        Wait(1);
    }

    int Payments = 0;
};

class AdNetworkTest : public AdsTest, public testing::WithParamInterface<Network> {};

TEST_P(AdNetworkTest, PaysOnceForAWatchedAdAndNothingForOneClosedEarly) {
    AddContent("data/build_settings.json", GetParam().settings);
    Start(ProfileAtLevel(2));

    ShowAd(false);
    CloseEarly();
    EXPECT_EQ(Payments, 0);
    EXPECT_EQ(Profile().CountRequestsInterstitial(), 1);

    ShowAd(false);
    // Long enough for the ad to run to its end. The count of requests has reached 2 by now, and a
    // watched ad sets it back to 0, unlike the one closed early.
    Wait(10);
    EXPECT_EQ(Payments, 1);
    EXPECT_EQ(Profile().CountRequestsInterstitial(), 0);

    ShowAd(false);
    CloseEarly();
    EXPECT_EQ(Payments, 1);

    ShowAd(true);
    CloseEarly();
    EXPECT_EQ(Payments, 2) << "an interstitial counts however it ends";
}

INSTANTIATE_TEST_SUITE_P(
    Networks, AdNetworkTest,
    testing::Values(Network{"Primary", R"({"ads": {"primaryRewardedUnitId": "r", "primaryInterstitialUnitId": "i"}})"},
                    Network{"Fallback", R"({"ads": {"fallbackGameId": "game"}})"},
                    Network{"Alternate", R"({"amazonBuild": true})"}),
    [](const auto& network) { return network.param.name; });

TEST_F(AdsTest, NothingUnderTheCardTakesATap) {
    Start(ProfileAtLevel(2));
    Dialogs().StartInfoDialog(2001);
    ASSERT_TRUE(WaitForDialog(DialogType::Info));
    // Looks at the input between touch and release, and lifts the finger again so that the next
    // call starts clean.
    const auto gameFeelsAFinger = [this] {
        Game().Touch(InputEvent::Kind::TouchDown, 0, {});
        const bool felt = Input::PointerWentDown();
        Game().Touch(InputEvent::Kind::TouchUp, 0, {});
        return felt;
    };

    ShowAd(false);
    EXPECT_FALSE(gameFeelsAFinger());
    EXPECT_THAT(ReachableButtons(), testing::SizeIs(1));
    CloseEarly();
    EXPECT_TRUE(gameFeelsAFinger());
    EXPECT_TRUE(CanTap("Info/Body/ButtonClose"));

    // Quits with the ad still open, which must not count as having watched it.
    ShowAd(false);
    Stop();
    EXPECT_EQ(Payments, 0) << "quitting under the card";
}

TEST_F(AdsTest, WithoutAnAdNothingIsPaidUnlessAdsAreSwitchedOff) {
    AddContent("data/build_settings.json", "{}");
    Start(ProfileAtLevel(2));
    const Callback<> pay{Main(), [this] { ++Payments; }};
    EXPECT_FALSE(Ads().RewardAdsAvailable());
    Ads().StartShowAd(false, pay, "level_start");
    Wait(10);
    EXPECT_EQ(Payments, 0);
    // Asking for an ad when there is none is recorded as one failed assert.
    EXPECT_THAT(TakeProblems().asserts, testing::SizeIs(1));

    Settings().EnableAds = false;
    Ads().StartShowAd(false, pay, "level_start");
    // There is no wait before this check, so with ads switched off the callback has to run within
    // the call.
    EXPECT_EQ(Payments, 1);
}

TEST_F(AdsTest, AFailedFallbackLoadIsTriedAgainAfterEverLongerWaits) {
    // Keeps the listener so that the test can play the network's part, and notes the time of each
    // rewarded load. It is declared before the manager that refers to it, and so outlives it.
    struct EmptyNetwork final : FallbackAdNetwork {
        void Initialize(const std::string&, bool, Events listener) override { events = std::move(listener); }
        void Load(const std::string& placement) override {
            if (placement.starts_with("Rewarded")) tries.push_back(Time::Now());
        }
        void Show(const std::string&) override {}

        Events events;
        std::vector<double> tries;
    } network;
    Start(ProfileAtLevel(2));
    FallbackAdsManager fallback(network, "game", false);
    // Has to bring about the first rewarded load at once, since the loop reads the try before the
    // current one.
    network.events.initialized();

    for (const double wait : {2, 4, 8}) {
        const std::size_t tried = network.tries.size();
        // Reported right after the previous try, so the time between two tries is the wait itself:
        // 2, 4 and then 8 seconds.
        network.events.failedToLoad("Rewarded_Android", {});
        ASSERT_TRUE(WaitUntil([&] { return network.tries.size() > tried; }));
        EXPECT_NEAR(network.tries[tried] - network.tries[tried - 1], wait, 0.05);
    }
    network.events.loaded("Rewarded_Android");
    EXPECT_TRUE(fallback.IsReady(AdKind::Rewarded));
    EXPECT_FALSE(fallback.IsReady(AdKind::Interstitial));
}

}  // namespace

}  // namespace lake
