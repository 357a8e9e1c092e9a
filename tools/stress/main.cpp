/*
 * Puts the game through one of four stress trials, seed by seed, and tells which seeds fail.
 * `main` picks the trial from a table and hands it to `Runner`, which deals the total out in
 * shares and forks a child for each seed. A child shares no memory with its parent, so its numbers
 * come back in a file named `count` in the seed's folder, and its verdict in its exit status.
 * `Collect` adds the numbers up and keeps the folder of a seed that failed. An undo replay needs
 * none of this and runs in the first process.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/profile/User.h"
#include "platform/base/Files.h"
#include "stress/Kills.h"
#include "stress/Mutants.h"
#include "stress/RoughPlayer.h"
#include "stress/UndoTrial.h"

namespace {

using namespace lake;
namespace fs = std::filesystem;

/// A seed that takes longer than this, in seconds, hangs.
constexpr unsigned kTimeLimit = 600;

struct Trial {
    /// The default total, and one seed's share of it.
    int count = 0;
    // Must be above zero, as `Run` takes it off the total once for each seed: 1000 mutants in
    // shares of 10 need 100 seeds.
    int share = 0;
    std::function<Outcome(const std::string& folder, int seed, int count)> run;
    /// Its damaged records, files and replies reach the game, or some are refused whole.
    bool takesIn = false;
    /// It counts undos and comparisons too.
    bool undoes = false;
};

Outcome RunInputs(const std::string& folder, int seed, int count) {
    Session session(folder, seed);
    Outcome outcome = HandleRoughly(session, count);
    // Taken while the session still lives; the picture lasts because a failed seed's folder is
    // kept.
    if (!outcome.faults.empty()) session.Game().Shot(folder + "/end.png");
    return outcome;
}

Outcome RunKills(const std::string& folder, int seed, int count) {
    Session session(folder, seed);
    return KillDuringPlay(session, count);
}

Outcome RunMutants(const std::string& folder, int seed, int count) {
    // Multiplying by the number of kinds gives each seed a session of its own without changing
    // what is left over modulo the kinds.
    Session session(folder, seed * Session::kKinds + Session::kTournamentPlayer);
    return FeedMutants(session, static_cast<Reading>(static_cast<std::size_t>(seed) % kReadingNames.size()), count);
}

/// A shrunk replay is found in at most so many replays.
constexpr int kReplaysToShrink = 150;

/// Seed n plays level file n % 245 + 1, the second round of seeds with the start boosters; a level that ends is dealt
/// again.
Outcome RunUndo(const std::string& folder, int seed, int count) {
    Outcome outcome;
    // Each deal has at least one action or ends the loop, so a share of 300 takes at most 300
    // deals. That keeps the seeds below apart: seed 7 deals 7001, 7002 and so on, and cannot reach
    // 8001.
    for (int deal = 1; outcome.count < count; ++deal) {
        // Seed 250, for example, plays level 250 % 245 + 1 = 6, and with the boosters, as 250 /
        // 245 is odd.
        UndoTrialRun run{.level = seed % User::MaxCountLevelXml + 1,
                         .seed = static_cast<std::uint64_t>(seed) * 1000 + static_cast<std::uint64_t>(deal),
                         .withBoosters = seed / User::MaxCountLevelXml % 2 == 1,
                         .steps = {}};
        const UndoTrialOutcome played = PlayUndoTrial(folder, run, count - outcome.count);
        outcome.count += played.actions;
        outcome.undos += played.undos;
        outcome.comparisons += played.comparisons;
        if (!played.fault.empty()) {
            // Steps after the one that found the fault cannot have caused it, so shrinking starts
            // without them.
            run.steps.resize(played.stepsDone);
            const UndoTrialRun shortest = ShrinkUndoTrial(folder, run, kReplaysToShrink);
            // The shorter run may fail with another text, and the text printed should fit the
            // replay beside it. The first fault stands in if this replay finds none.
            const UndoTrialOutcome again = ReplayUndoTrial(folder, shortest);
            outcome.faults.push_back(fmt::format("{}\n  replay: stress undo --replay \"{}\"",
                                                 again.fault.empty() ? played.fault : again.fault, ToText(shortest)));
            break;
        }
        // A level that ends before its first action has nothing more to give.
        if (played.actions == 0) break;
    }
    return outcome;
}

int ReplayUndo(const std::string& text, const std::string& folder) {
    const std::optional<UndoTrialRun> run = UndoTrialRunFromText(text);
    if (!run) throw std::runtime_error("a replay reads: level seed b|- steps, as \"38 5 - t12 w6 u r\"");
    fs::create_directories(folder);
    const UndoTrialOutcome outcome = ReplayUndoTrial(folder, *run);
    std::cout << fmt::format("{} actions, {} undos, {} comparisons\n{}\n", outcome.actions, outcome.undos,
                             outcome.comparisons, outcome.fault.empty() ? "no difference" : outcome.fault);
    return outcome.fault.empty() ? 0 : 1;
}

/// Runs each seed in a process of its own, so that a crash or a hang ends only that one.
class Runner {
public:
    Runner(Trial trial, fs::path folder) : _trial(std::move(trial)), _folder(std::move(folder)) {}

    // The last seed takes what is left: a count of 25 in shares of 10 gives 10, 10 and 5. When
    // `jobs` children are running, one must end before the next starts.
    bool Run(int firstSeed, int count, std::size_t jobs) {
        for (int seed = firstSeed; count > 0; ++seed, count -= _trial.share) {
            if (_running.size() == jobs) Collect();
            Launch(seed, std::min(count, _trial.share));
        }
        while (!_running.empty()) Collect();
        return _failures == 0;
    }

private:
    [[nodiscard]] fs::path FolderOf(int seed) const { return _folder / std::to_string(seed); }

    void Launch(int seed, int count) {
        const fs::path folder = FolderOf(seed);
        // A `count` left from an earlier run would make a crash look like an ordinary failure.
        fs::remove_all(folder);
        fs::create_directories(folder);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a process");
        if (child > 0) {
            _running[child] = seed;
            return;
        }
        // Only stderr goes to the log; stdout is still the parent's, so the faults printed below
        // show up there.
        if (!std::freopen((folder / "log").c_str(), "w", stderr)) std::exit(1);
        alarm(kTimeLimit);
        // An exception from here unwinds to the handler in `main`, still within the child: the
        // message lands in the log, the status is 1 and no `count` is written.
        const Outcome outcome = _trial.run(folder, seed, count);
        for (const std::string& fault : outcome.faults) std::cout << fmt::format("seed {}: {}\n", seed, fault);
        // Written only once the trial has come to its end, because `Collect` takes a missing file
        // for a crash or a hang.
        WriteFile(folder / "count",
                  fmt::format("{} {} {} {}", outcome.count, outcome.takenIn, outcome.undos, outcome.comparisons));
        // The child must end here, or it would return into the parent's loop and launch seeds
        // itself.
        std::exit(outcome.faults.empty() ? 0 : 1);
    }

    void Collect() {
        int status = 0;
        // Children end in any order, so the process id tells which seed this was; taking it out of
        // the map frees its place.
        const int seed = _running.extract(wait(&status)).mapped();
        const fs::path folder = FolderOf(seed);
        const std::optional<std::string> count = ReadFile(folder / "count");
        // Without a `count` the text is empty, the reads fail and the four numbers stay 0.
        std::istringstream counts(count.value_or(""));
        int done = 0;
        int takenIn = 0;
        int undos = 0;
        int comparisons = 0;
        counts >> done >> takenIn >> undos >> comparisons;
        _done += done;
        _takenIn += takenIn;
        _undos += undos;
        _comparisons += comparisons;
        // Zero means a normal exit with code 0; death by a signal, the alarm's included, gives
        // another value. The log moves out beside the folder, as in "7.log", before the folder
        // goes.
        if (status == 0) {
            fs::rename(folder / "log", folder.string() + ".log");
            fs::remove_all(folder);
        } else {
            ++_failures;
            std::cout << fmt::format("seed {} {}: see {}\n", seed, count ? "failed" : "crashed or hung",
                                     folder.string());
        }
        std::string takenInNote = _trial.takesIn ? fmt::format(" ({} taken in)", _takenIn) : "";
        if (_trial.undoes) takenInNote = fmt::format(", {} undos, {} comparisons", _undos, _comparisons);
        // The flush also keeps the next fork from copying unprinted text into a child, which would
        // print it again.
        std::cout << fmt::format("{} done{}, {} seeds failed\n", _done, takenInNote, _failures) << std::flush;
    }

    Trial _trial;
    fs::path _folder;
    std::map<pid_t, int> _running;
    int _done = 0;
    int _takenIn = 0;
    int _undos = 0;
    int _comparisons = 0;
    int _failures = 0;
};

}  // namespace

int main(int argc, char** argv) try {
    // The keys are also the names the command line accepts and the folders under `--out`. The undo
    // total is 2 * 245 * 300 = 147000, which the help for `--count` repeats as plain text.
    const std::map<std::string, Trial> trials{
        {"inputs", {.count = 1'000'000, .share = 5000, .run = RunInputs}},
        {"kills", {.count = 200, .share = 10, .run = RunKills}},
        {"mutants", {.count = 1000, .share = 10, .run = RunMutants, .takesIn = true}},
        {"undo", {.count = 2 * User::MaxCountLevelXml * 300, .share = 300, .run = RunUndo, .undoes = true}},
    };
    std::string replay;
    std::string name;
    std::string folder = "build/stress";
    // Zero stands for "not given", and `CLI::PositiveNumber` keeps it from being typed in.
    int count = 0;
    int seed = 0;
    std::size_t jobs = 4;

    CLI::App app("Tries to break Lantern Lake: with random inputs, with SIGKILL, with damaged files, or by undoing.",
                 "stress");
    app.add_option("trial", name, "What to try")->required()->check(CLI::IsMember(trials));
    app.add_option("--count", count, "How many in all; by default 1000000, 200, 1000 and 147000")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "The first seed")->check(CLI::Range(0, 1'000'000));
    // With 0 jobs, `Run` would wait for a child before it had started one.
    app.add_option("--jobs", jobs, "Processes at a time")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--out", folder, "For the logs, and a failed seed's data")->type_name("DIR")->capture_default_str();
    app.add_option("--replay", replay, "Of `undo`: plays what a failed seed printed, and tells what differs");
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);

    if (!replay.empty()) return ReplayUndo(replay, (fs::path(folder) / "undo" / "replay").string());
    const Trial& trial = trials.at(name);
    return Runner(trial, fs::path(folder) / name).Run(seed, count > 0 ? count : trial.count, jobs) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "stress: " << error.what() << '\n';
    return 1;
}
