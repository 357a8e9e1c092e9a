/*
 * Starts `drive` again and again on one data folder, checks what it finds there, plays by a script
 * and kills it at a random moment. The last profile that a process reported before its death is
 * carried over in `lastSeen`, as the least that the next one must find. Each process has to be
 * gone before another opens the folder. After the last check the session itself starts and is
 * searched for a lock-up. The first fault ends the run.
 */
#include "stress/Kills.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Game.h"
#include "live/tournament/TournamentData.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "stress/LockUp.h"

namespace lake {

namespace {

constexpr int kMostSteps = 150;
/// Commands that wait beyond the moment of the kill, so that it never meets an idle process.
constexpr int kSpareSteps = 50;

/// A running `drive`, spoken to through its standard input and output.
class DriveProcess {
public:
    explicit DriveProcess(std::vector<std::string> arguments) {
        // Found through the running program's own path, so the working directory doesn't matter.
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("drive");
        arguments.insert(arguments.begin(), program);
        // One element more than there are arguments: it stays null and ends the list, as
        // `posix_spawn` requires. The others point into `arguments`, which must not change before
        // the call.
        std::vector<char*> argv(arguments.size() + 1);
        std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });

        std::array<int, 2> ends{};
        // Close-on-exec keeps both original descriptors out of the new program. The copies made by
        // `dup2` don't inherit the flag, so the child holds its end as standard input and output
        // alone.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw std::runtime_error("no socket");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        const int error = posix_spawn(&_id, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While this copy was open, reading would never meet the end of the stream, even after the
        // process had died.
        close(ends[1]);
        _stream.reset(fdopen(ends[0], "r"));
        // Thrown after the cleanup: the destructor doesn't run for a constructor that throws, but
        // `_stream` is already set and closes its end.
        if (error != 0) throw std::runtime_error("cannot start " + program);
    }

    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    ~DriveProcess() { Kill(); }

    // Writing to a process that has gone would otherwise raise SIGPIPE and end this program too.
    void Send(std::string_view lines) const { send(fileno(_stream.get()), lines.data(), lines.size(), MSG_NOSIGNAL); }

    /// None once the process has gone and its last whole answer has been read.
    [[nodiscard]] std::optional<Json> NextAnswer() const {
        std::string line;
        for (int letter = 0; (letter = std::fgetc(_stream.get())) != '\n'; line += static_cast<char>(letter)) {
            // A line that the kill cut short has no line break, so what was read of it is dropped.
            if (letter == EOF) return std::nullopt;
        }
        return ParseJson(line).root;
    }

    // Takes the next line as the answer, so no earlier answer may still be waiting to be read. A
    // process that has gone gives an empty `Json`.
    [[nodiscard]] Json Ask(std::string_view command) const {
        Send(fmt::format("{}\n", command));
        return NextAnswer().value_or(Json());
    }

    [[nodiscard]] std::string Get(std::string_view key) const {
        return Ask(fmt::format("get {}", key))["value"].AsString();
    }

    /// False when it had ended by itself.
    bool Kill() {
        if (_id == 0) return false;
        int status = 0;
        kill(_id, SIGKILL);
        // Setting `_id` to 0 turns a second call, such as the destructor's, into a no-op. A
        // process that ended earlier keeps its own exit status, since a signal no longer changes
        // it.
        waitpid(std::exchange(_id, 0), &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t _id = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> _stream{nullptr, std::fclose};
};

std::vector<std::string> ArgumentsOf(Session& session) {
    const DriverOptions& options = session.Options;
    std::vector<std::string> arguments{"--data", options.dataFolder, "--seed", std::to_string(session.Dice.NextSeed())};
    if (!options.serverUrl.empty()) arguments.insert(arguments.end(), {"--server", options.serverUrl});
    return arguments;
}

/// `lastSeen` is the profile that was last read back before the kill.
std::string FindLoss(const DriveProcess& drive, const std::string& lastSeen) {
    const std::string text = drive.Get(UserSaveData::kStoreKey);
    if (text.empty() && lastSeen.empty()) return {};
    std::string error;
    const std::optional<UserSaveData> found = UserSaveData::FromJson(text, error);
    if (!found) return "the profile is broken: " + error;

    const UserSaveData seen = UserSaveData::FromJson(lastSeen, error).value_or(UserSaveData());
    // After a last reading of level 7 and 120 s, level 7 and 130 s pass, while level 6 or 110 s is
    // a loss. More is fine, as the process may have saved after that reading.
    if (found->playTime < seen.playTime || found->currentLevelId < seen.currentLevelId) {
        return "the profile is older than the last save";
    }
    LogInfo(fmt::format("Restart: level {} (last read back {}), {:.1f} s of play (last read back {:.1f} s)",
                        found->currentLevelId, seen.currentLevelId, found->playTime, seen.playTime));
    const Json state = drive.Ask("state");
    // Level and stars must match the profile, but coins may exceed it: with 500 stored, 520 pass
    // and 480 don't.
    if (state["level"].AsInt() != found->currentLevelId || state["stars"].AsInt() != found->stars ||
        state["coins"].AsInt() < found->coins) {
        return "the game has less than its profile";
    }
    const std::string tournaments = drive.Get(TournamentControllerData::kStoreKey);
    return tournaments.empty() || TournamentControllerData::FromText(tournaments) ? "" : "the tournaments are broken";
}

/// False when the process ended before it was killed.
bool PlayAndKill(DriveProcess& drive, Random& dice, std::string& lastSeen) {
    const int steps = dice.Range(0, kMostSteps);
    // Losing focus saves, so that many kills fall within a write.
    const std::string step = fmt::format("auto\nfocus off\nget {}\nfocus on\n", UserSaveData::kStoreKey);
    const std::string quietStep = fmt::format("auto\nget {}\n", UserSaveData::kStoreKey);
    const std::string& chosen = Chance(dice, 50) ? step : quietStep;
    std::string script;
    for (int i = 0; i < steps + kSpareSteps; ++i) script += chosen;
    // The whole script goes out at once. With 40 steps drawn it holds 90, and the kill comes after
    // 40 profiles have been read.
    drive.Send(script);

    const auto readProfile = [&] {
        std::optional<Json> answer = drive.NextAnswer();
        while (answer && !answer->Has("value")) answer = drive.NextAnswer();
        if (answer) lastSeen = (*answer)["value"].AsString();
        return answer.has_value();
    };
    for (int i = 0; i < steps; ++i) readProfile();
    // Up to about 5 ms, so that the kill can fall at varying points within a command.
    std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 5000)));
    const bool wasKilled = drive.Kill();
    // Answers sent before the kill can still be read from the socket. The last of them is the
    // newest profile reported, and so the one to measure the restart by.
    while (readProfile()) {
    }
    return wasKilled;
}

}  // namespace

Outcome KillDuringPlay(Session& session, int kills) {
    const auto failure = [](int count, std::string fault) {
        return Outcome{.count = count, .faults = {std::move(fault)}};
    };
    std::string lastSeen = session.Options.entries[std::string(UserSaveData::kStoreKey)];
    const std::string profileFile = session.Options.dataFolder + ".json";
    WriteFile(profileFile, lastSeen);
    session.Options.entries.clear();

    // One start more than there are kills: with 3 kills, starts 0 to 2 are played and killed, and
    // start 3 checks what the last kill left.
    for (int done = 0; done <= kills; ++done) {
        std::vector<std::string> arguments = ArgumentsOf(session);
        if (done == 0) arguments.push_back(fmt::format("--put={}={}", UserSaveData::kStoreKey, profileFile));
        // Leaving the loop's body destroys it, which also ends the last process before the session
        // starts.
        DriveProcess drive(arguments);
        if (std::string loss = FindLoss(drive, lastSeen); !loss.empty()) return failure(done, loss);
        if (done < kills && !PlayAndKill(drive, session.Dice, lastSeen)) return failure(done, "the game crashed");
    }
    session.Start();
    const std::string lockUp = FindLockUp(session);
    return lockUp.empty() ? Outcome{kills} : failure(kills, lockUp);
}

}  // namespace lake
