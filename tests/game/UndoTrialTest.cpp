#include <string>
#include <utility>
#include <vector>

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
    const UndoTrialOutcome outcome = PlayUndoTrial(folder.Path(), run, 80);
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

// What the trial found, as it printed it: each showed a difference before its mend.
TEST(UndoTrialReplayTest, WhatItFoundStaysMended) {
    const std::vector<std::pair<std::string, std::string>> replays{
        {"a rope pair played with a partner that undo is covering again",
         "213 212001 - t25 j r t17 u t24 r j r u r u t12 r u"},
        {"an open/close card tapped as a rope pair leaves, stepped by its own move", "196 1665001 - t29 t33 r u r u"},
        {"a board joker that comes back on a tall board", "50 49001 - j r t27 w10 u"},
        {"a joker from the button, stepping the up and down cards", "18 17001 - j u r u"},
        {"a draw while an uncovered card turns", "20 19001 - t16 d r u r u"},
    };
    for (const auto& [what, text] : replays) {
        const TempFolder folder;
        const UndoTrialOutcome outcome = ReplayUndoTrial(folder.Path(), UndoTrialRunFromText(text).value());
        EXPECT_EQ(outcome.fault, "") << what;
        EXPECT_GT(outcome.comparisons, 0) << what;
    }
}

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
