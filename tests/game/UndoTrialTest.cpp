#include <gtest/gtest.h>

#include "stress/UndoTrial.h"
#include "support/TempFolder.h"

// A sample of what `stress undo` does at length (docs/stress.md).
namespace lake {
namespace {

struct Sample {
    int level = 1;
    bool withBoosters = false;
};

void PrintTo(const Sample& sample, std::ostream* out) {
    *out << sample.level << (sample.withBoosters ? " with the start boosters" : "");
}

class UndoTrialTest : public testing::TestWithParam<Sample> {};

TEST_P(UndoTrialTest, EveryUndoGivesBackTheBoardAsItWas) {
    const TempFolder folder;
    UndoTrialRun run{.level = GetParam().level, .seed = 7, .withBoosters = GetParam().withBoosters, .steps = {}};
    const UndoTrialOutcome outcome = PlayUndoTrial(folder.Path(), run, 50);
    run.steps.resize(outcome.stepsDone);
    EXPECT_EQ(outcome.fault, "") << "stress undo --replay \"" << ToText(run) << '"';
    EXPECT_GT(outcome.comparisons, 0);
}

// Ropes; keys, locks and open/close cards; victims, bombs and up/down cards; combinations and adding cards; a tall
// board with a joker on it; the magnet, the rocket and the shield.
INSTANTIATE_TEST_SUITE_P(OnLevel, UndoTrialTest,
                         testing::Values(Sample{38}, Sample{57}, Sample{75}, Sample{112}, Sample{50}, Sample{196, true},
                                         Sample{81, true}),
                         [](const auto& test) {
                             return std::to_string(test.param.level) + (test.param.withBoosters ? "WithBoosters" : "");
                         });

TEST(UndoTrialReplayTest, ReadsBackWhatItPrints) {
    for (const char* text : {"38 5 - t12 w6 u r", "196 7001 b k0 j d r", "1 1 -"}) {
        const std::optional<UndoTrialRun> run = UndoTrialRunFromText(text);
        ASSERT_TRUE(run) << text;
        EXPECT_EQ(ToText(*run), text);
    }
    for (const char* text : {"", "38 5", "38 5 x", "38 5 - t", "38 5 - z1", "38 5 - w3x"}) {
        EXPECT_FALSE(UndoTrialRunFromText(text)) << text;
    }
}

}  // namespace
}  // namespace lake
