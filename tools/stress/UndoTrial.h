#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lake {

/// One input of an undo trial, or a pause. Cards are named by their place in the level file, which a replay keeps.
struct TrialStep {
    enum class Kind : char {
        /// Taps board card number `value`, or locker number `value`.
        TapCard = 't',
        TapLocker = 'k',
        Draw = 'd',
        Joker = 'j',
        Undo = 'u',
        /// Runs `value` frames.
        Wait = 'w',
        /// Waits until the board is at rest, compares it with how it stood before what undo has taken back, and
        /// notes it for the next undo.
        Rest = 'r',
    };

    Kind kind = Kind::Rest;
    int value = 0;

    friend bool operator==(const TrialStep&, const TrialStep&) = default;
};

/// A level dealt with that seed, and what was done in it.
struct UndoTrialRun {
    int level = 1;
    std::uint64_t seed = 1;
    /// The magnet, the rocket and the shield at the start.
    bool withBoosters = false;
    std::vector<TrialStep> steps;
};

struct UndoTrialOutcome {
    int actions = 0;
    int undos = 0;
    int comparisons = 0;
    /// What differed, or why the trial could not go on; empty when the board always came back as it was.
    std::string fault;
    /// The steps done, up to and with the one that found the fault.
    std::size_t stepsDone = 0;
};

/// "38 5 b t12 w6 u r": level, seed, "b" with the start boosters or "-" without, then the steps.
[[nodiscard]] std::string ToText(const UndoTrialRun& run);
[[nodiscard]] std::optional<UndoTrialRun> UndoTrialRunFromText(std::string_view text);

/// Deals the run's level in a game of its own, with its data in `folder`, and plays its steps.
UndoTrialOutcome ReplayUndoTrial(const std::string& folder, const UndoTrialRun& run);
/// Deals the run's level and plays that many random actions through the taps a player makes, as long as the level
/// stays in play; what it did is added to `run.steps`.
UndoTrialOutcome PlayUndoTrial(const std::string& folder, UndoTrialRun& run, int actions);
/// The shortest replay found, within that many replays, that still fails.
[[nodiscard]] UndoTrialRun ShrinkUndoTrial(const std::string& folder, UndoTrialRun run, int maxReplays);

}  // namespace lake
