#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/services/StandInAds.h"

namespace lake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StandInAdsTest : public testing::Test {
protected:
    StandInAdsTest() {
        ads->SetPresenter([this](AdKind, std::function<void(bool)> finished) { finish = std::move(finished); });
    }

    auto Note(const char* event) {
        return [this, event](const auto&...) { _events.emplace_back(event); };
    }

    std::vector<std::string> Poll() {
        EXPECT_THAT(_events, IsEmpty()) << "an event came from outside a poll";
        ads->Poll();
        // Emptying the list here is what lets the next poll check that nothing arrived in between.
        return std::exchange(_events, {});
    }

    std::unique_ptr<PrimaryAd> LoadPrimary(PrimaryAd::Events events) {
        auto ad = ads->Primary().CreateAd(AdKind::Rewarded, "unit", std::move(events));
        ad->Load();
        return ad;
    }

    std::function<void(bool)> finish;
    std::unique_ptr<StandInAds> ads = std::make_unique<StandInAds>();

private:
    std::vector<std::string> _events;
};

TEST_F(StandInAdsTest, APrimaryAdRewardsOnceAndOnlyWhenWatched) {
    const auto ad = LoadPrimary({.earnedReward = Note("reward"), .closed = Note("closed")});
    const auto show = [&] {
        ad->Load();
        Poll();
        ad->Show();
        EXPECT_FALSE(ad->IsLoaded());
    };

    show();
    finish(true);
    // A second answer to the same showing must not pay out again.
    finish(true);
    EXPECT_THAT(Poll(), ElementsAre("reward", "closed"));

    show();
    finish(false);
    EXPECT_THAT(Poll(), ElementsAre("closed"));

    show();
    // Dropping the callback unanswered still has to end the showing, as one that wasn't watched.
    finish = nullptr;
    EXPECT_THAT(Poll(), ElementsAre("closed"));
}

TEST_F(StandInAdsTest, AnAdOrTheNetworksMayGoAtAnyMoment) {
    std::unique_ptr<PrimaryAd> ad;
    // The reward handler destroys the ad that is calling it, so the closed event that would follow
    // must not arrive.
    ad = LoadPrimary({.earnedReward = [&](const auto&...) { ad.reset(); }, .closed = Note("closed")});
    // The returned ad is discarded and dies at the end of this statement, before its loaded event
    // could be polled.
    LoadPrimary({.loaded = Note("loaded")});
    EXPECT_THAT(Poll(), IsEmpty());
    ad->Show();
    finish(true);
    EXPECT_THAT(Poll(), IsEmpty());

    ad = LoadPrimary({});
    Poll();
    ad->Show();
    // Both finish and the ad outlive the networks here, so a late answer has nobody left to tell.
    ads.reset();
    finish(true);
}

TEST_F(StandInAdsTest, TheFallbackReportsFailuresAndHowAVideoEnded) {
    FallbackAdNetwork& network = ads->Fallback();
    // Endings have a list of their own, so they can't mix with the loaded events that the loop
    // expects.
    std::vector<AdCompletion> endings;
    network.Initialize("game", false,
                       {.loaded = Note("loaded"),
                        .failedToLoad = Note("not loaded"),
                        .showFailed = Note("not shown"),
                        .showCompleted = [&](const std::string&, AdCompletion ending) { endings.push_back(ending); }});
    for (const bool watched : {true, false}) {
        network.Load("Rewarded_Android");
        EXPECT_THAT(Poll(), ElementsAre("loaded"));
        network.Show("Rewarded_Android");
        finish(watched);
    }
    ads->SetStock({.fallback = false});
    network.Load("Rewarded_Android");
    network.Show("Rewarded_Android");
    EXPECT_THAT(Poll(), ElementsAre("not loaded", "not shown"));
    EXPECT_THAT(endings, ElementsAre(AdCompletion::Completed, AdCompletion::Skipped));
}

TEST_F(StandInAdsTest, TheAlternateNetworkRefillsItselfAfterEachShowing) {
    AlternateAdNetwork& network = ads->Alternate();
    network.Subscribe({.rewardedCompleted = Note("reward"), .rewardedClosed = Note("closed")});
    // Asked for before Initialize, the ad isn't there yet, but the wish is kept: the first Show
    // below follows no other Cache.
    network.Cache(AdKind::Rewarded, "home");
    EXPECT_FALSE(network.Has(AdKind::Rewarded, "home"));
    network.Initialize();
    Poll();

    network.Show(AdKind::Rewarded, "home");
    finish(false);
    EXPECT_THAT(Poll(), ElementsAre("closed"));
    // No Cache call comes between the two showings, so this ad is the refill.
    network.Show(AdKind::Rewarded, "home");
    finish(true);
    EXPECT_THAT(Poll(), ElementsAre("reward", "closed"));
}

}  // namespace
}  // namespace lake
