#include <algorithm>
#include <span>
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

TEST(CampaignTest, TheFirstDaysLeadThroughTheLessonsToTheFirstOfferWithAndWithoutAServer) {
    for (const bool withServer : {true, false}) {
        SCOPED_TRACE(withServer ? "with a server" : "without a server");
        const TempFolder folder;
        std::ostringstream diary;
        Campaign campaign(folder.Path(), 0, diary, withServer);
        EXPECT_TRUE(campaign.PlayTo(33)) << diary.str();

        const Chronicle& met = campaign.Met();
        EXPECT_THAT(met.faults, IsEmpty());
        EXPECT_GT(met.restarts, 0);
        EXPECT_THAT(met.tutorials, IsSupersetOf({"first_launch_game", "generator_coins", "bet_multiplier"}));
        EXPECT_THAT(met.offers, Contains("BeginnerPackage"));
        EXPECT_THAT(campaign.StillToMeet(), Contains("level file 245"));
        EXPECT_LE(met.timesShort, 2) << diary.str();
        EXPECT_LT(met.mostCoins, 20'000) << diary.str();
        // In stakes of the level to come, once the first free levels are behind.
        ASSERT_GT(met.purse.size(), 10U);
        const auto [least, most] = std::ranges::minmax(std::span(met.purse).subspan(10));
        EXPECT_GE(least, 1) << diary.str();
        EXPECT_LE(most, 30) << diary.str();
    }
}

}  // namespace
}  // namespace lake
