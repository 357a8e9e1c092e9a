/*
 * Plays a new player's first levels from an empty store, with AutoPlayer choosing the taps, and
 * checks that the way to the coin generator can't be lost. The tests follow it step by step,
 * resume it from each kind of profile saved on the way, and upset it with random taps. SetUp swaps
 * in short levels from 3 on, so the first two are played as they are.
 */
#include <map>

#include <fmt/format.h>

#include "meta/hub/MenuBoard.h"
#include "platform/base/Random.h"
#include "platform/scene/Screen.h"
#include "tutorial/TutorialTest.h"

namespace lake {
namespace {

/// A new player's way, from an empty store.
class FirstStepsTest : public TutorialTest {
protected:
    void SetUp() override {
        // From here on the levels only have to be won, so a short one stands in for each.
        std::string level = R"(<Level deck_cards_count="20">)";
        // Eight cards in two rows of four: card 5, for one, lies at 180 + 240 * 1 = 420 and 800 +
        // 100 * 1 = 900.
        for (int card = 0; card < 8; ++card) {
            level += fmt::format(R"(<Object image="random_card" center_pos="{} {}"/>)", 180 + 240 * (card % 4),
                                 800 + 100 * (card / 4));
        }
        for (int id = 3; id <= kLevel; ++id) AddContent(LevelFilePath(id), level + "</Level>");
    }

    void ExpectTheWayGoesOn() const {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(AutoPlayer(Game()).PlayToLevel(4)) << GameState().ToText();
        EXPECT_TRUE(Profile().IsHaveFlag("1_hotel"));
        EXPECT_TRUE(Menu()->GetGeneratorCoins());
    }
};

TEST_F(FirstStepsTest, EveryStepUpToTheGeneratorShowsWhatItTalksAbout) {
    Options.screenSize = {1080, 2400};
    Start();
    for (const char* name : {"first_launch_game", "level_1", "firs_build", "build_hotel", "generator_coins"}) {
        SCOPED_TRACE(name);
        // The names are in the order of play, as each wait starts where the tutorial before it
        // ended.
        ASSERT_TRUE(AutoPlayer(Game()).PlayUntil([name] { return Tutorials()->IsPlaying(name); }, 300));
        PlayThrough(name);
    }
    ASSERT_TRUE(WaitForDialog(DialogType::GeneratorCoins));
    Tap("TakeCoinsButton");
    Tap("TabMap");
}

TEST_F(FirstStepsTest, FollowingTheHandUnlocksEverythingAndReportsTheStepsInOrder) {
    Start();
    ASSERT_TRUE(AutoPlayer(Game()).PlayToLevel(kLevel)) << GameState().ToText();
    for (const auto type : {ItemViewType::StartMagnet, ItemViewType::StartRocket, ItemViewType::StartShield}) {
        EXPECT_TRUE(Profile().IsBoosterUnlocked(type));
    }
    std::vector<std::string> steps{"-1"};
    for (int step = 1; step <= 31; ++step) steps.push_back(std::to_string(step));
    steps.emplace_back("-2");
    // The whole list is compared, so a step that is missing, repeated or out of turn fails: -1,
    // then 1 to 31, then -2.
    EXPECT_EQ(Reported("tutorial", "step"), steps);
}

TEST_F(FirstStepsTest, WhateverWasSavedWhenTheGameWasKilledCanGoOn) {
    Start();
    // Profiles that differ only in their clocks and coins count as one.
    std::map<std::tuple<int, int, std::size_t>, UserSaveData> saved;
    // It runs as PlayUntil's condition, so it sees the store again and again during play. The
    // first profile with a given level, stars and number of flags is kept, and nothing is read
    // until something has been saved.
    const auto collect = [&] {
        if (Game().Get(UserSaveData::kStoreKey)) {
            const UserSaveData profile = SavedProfile();
            saved.try_emplace({profile.currentLevelId, profile.stars, profile.flags.size()}, profile);
        }
        return Profile().CurrentLevelId > 3;
    };
    ASSERT_TRUE(AutoPlayer(Game()).PlayUntil(collect, 600));

    for (const auto& [key, profile] : saved) {
        SCOPED_TRACE(testing::PrintToString(key));
        Start(profile);
        ExpectTheWayGoesOn();
    }
}

TEST_F(FirstStepsTest, TappingWildlyLeadsNowhereThatHasNoWayOut) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Options.seed = seed;
        // Each seed gets another data folder; in the same one the next run would carry on from the
        // last one's profile.
        Options.dataFolder += "_";
        Start();
        Random random(seed);
        const AutoPlayer player(Game());
        for (int tap = 0; tap < 3000 && Profile().CurrentLevelId <= 3; ++tap) {
            const Vec2 share{random.Range(0.f, 1.f), random.Range(0.f, 1.f)};
            const Vec2 anywhere = Screen::Bounds().min + Screen::Size() * share;
            // Some taps are the ones AutoPlayer would make, so that the wild ones also reach later
            // screens. When it has none to offer, the random point is used.
            const Vec2 point = random.Range(0, 3) == 0 ? player.ChooseTap().value_or(anywhere) : anywhere;
            for (int times = random.Range(1, 4); times > 0; --times) Game().Tap(point);
        }
        ExpectTheWayGoesOn();
    }
}

}  // namespace
}  // namespace lake
