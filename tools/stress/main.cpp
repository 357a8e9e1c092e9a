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

#include "platform/base/Files.h"
#include "stress/Kills.h"
#include "stress/Mutants.h"
#include "stress/RoughPlayer.h"

namespace {

using namespace lake;
namespace fs = std::filesystem;

/// A seed that takes longer than this, in seconds, hangs.
constexpr unsigned kTimeLimit = 600;

struct Trial {
    /// The default total, and one seed's share of it.
    int count = 0;
    int share = 0;
    std::function<Outcome(const std::string& folder, int seed, int count)> run;
    /// Its damaged records, files and replies reach the game, or some are refused whole.
    bool takesIn = false;
};

Outcome RunInputs(const std::string& folder, int seed, int count) {
    Session session(folder, seed);
    Outcome outcome = HandleRoughly(session, count);
    if (!outcome.faults.empty()) session.Game().Shot(folder + "/end.png");
    return outcome;
}

Outcome RunKills(const std::string& folder, int seed, int count) {
    Session session(folder, seed);
    return KillDuringPlay(session, count);
}

Outcome RunMutants(const std::string& folder, int seed, int count) {
    Session session(folder, seed * Session::kKinds + Session::kTournamentPlayer);
    return FeedMutants(session, static_cast<Reading>(static_cast<std::size_t>(seed) % kReadingNames.size()), count);
}

/// Runs each seed in a process of its own, so that a crash or a hang ends only that one.
class Runner {
public:
    Runner(Trial trial, fs::path folder) : _trial(std::move(trial)), _folder(std::move(folder)) {}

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
        fs::remove_all(folder);
        fs::create_directories(folder);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a process");
        if (child > 0) {
            _running[child] = seed;
            return;
        }
        if (!std::freopen((folder / "log").c_str(), "w", stderr)) std::exit(1);
        alarm(kTimeLimit);
        const Outcome outcome = _trial.run(folder, seed, count);
        for (const std::string& fault : outcome.faults) std::cout << fmt::format("seed {}: {}\n", seed, fault);
        WriteFile(folder / "count", fmt::format("{} {}", outcome.count, outcome.takenIn));
        std::exit(outcome.faults.empty() ? 0 : 1);
    }

    void Collect() {
        int status = 0;
        const int seed = _running.extract(wait(&status)).mapped();
        const fs::path folder = FolderOf(seed);
        const std::optional<std::string> count = ReadFile(folder / "count");
        std::istringstream counts(count.value_or(""));
        int done = 0;
        int takenIn = 0;
        counts >> done >> takenIn;
        _done += done;
        _takenIn += takenIn;
        if (status == 0) {
            fs::rename(folder / "log", folder.string() + ".log");
            fs::remove_all(folder);
        } else {
            ++_failures;
            std::cout << fmt::format("seed {} {}: see {}\n", seed, count ? "failed" : "crashed or hung",
                                     folder.string());
        }
        const std::string takenInNote = _trial.takesIn ? fmt::format(" ({} taken in)", _takenIn) : "";
        std::cout << fmt::format("{} done{}, {} seeds failed\n", _done, takenInNote, _failures) << std::flush;
    }

    Trial _trial;
    fs::path _folder;
    std::map<pid_t, int> _running;
    int _done = 0;
    int _takenIn = 0;
    int _failures = 0;
};

}  // namespace

int main(int argc, char** argv) try {
    const std::map<std::string, Trial> trials{
        {"inputs", {.count = 1'000'000, .share = 5000, .run = RunInputs}},
        {"kills", {.count = 200, .share = 10, .run = RunKills}},
        {"mutants", {.count = 1000, .share = 10, .run = RunMutants, .takesIn = true}},
    };
    std::string name;
    std::string folder = "build/stress";
    int count = 0;
    int seed = 0;
    std::size_t jobs = 4;

    CLI::App app("Tries to break Lantern Lake: with random inputs, with SIGKILL, or with damaged files.", "stress");
    app.add_option("trial", name, "What to try")->required()->check(CLI::IsMember(trials));
    app.add_option("--count", count, "How many in all; by default 1000000, 200 and 1000")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "The first seed")->check(CLI::Range(0, 1'000'000));
    app.add_option("--jobs", jobs, "Processes at a time")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--out", folder, "For the logs, and a failed seed's data")->type_name("DIR")->capture_default_str();
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);

    const Trial& trial = trials.at(name);
    return Runner(trial, fs::path(folder) / name).Run(seed, count > 0 ? count : trial.count, jobs) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "stress: " << error.what() << '\n';
    return 1;
}
