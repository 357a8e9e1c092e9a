#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "campaign/Campaign.h"
#include "support/TempFolder.h"

// The first days of what `campaign` plays to the end (docs/campaign.md).
namespace lake {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

TEST(CampaignTest, TheFirstDaysLeadThroughTheLessonsToTheFirstOffer) {
    const TempFolder folder;
    std::ostringstream diary;
    Campaign campaign(folder.Path(), 0, diary);
    EXPECT_TRUE(campaign.PlayTo(33)) << diary.str();

    const Chronicle& met = campaign.Met();
    EXPECT_THAT(met.faults, IsEmpty());
    EXPECT_GT(met.restarts, 0);
    EXPECT_THAT(met.tutorials, IsSupersetOf({"first_launch_game", "generator_coins", "bet_multiplier"}));
    EXPECT_THAT(met.offers, Contains("BeginnerPackage"));
    EXPECT_THAT(campaign.StillToMeet(), Contains("level file 245"));
    EXPECT_LE(met.timesShort, 2) << diary.str();
    EXPECT_LT(met.mostCoins, 20'000) << diary.str();
}

}  // namespace
}  // namespace lake
