/*
 * Plays a batch of simulated players through the game and prints a table of how each fared. `main`
 * turns the options into a list of players, and `PlayAll` forks a process for each, with a bound
 * on how many run at once. In the child, `Play` runs the campaign and leaves its results in the
 * player's folder; the parent learns of them through the exit status and the `figures` file alone.
 * The exit code is 0 when no player failed.
 */
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "campaign/Campaign.h"
#include "core/Game.h"
#include "platform/base/Files.h"

namespace {

using namespace lake;
namespace fs = std::filesystem;

/// Well into the replays.
constexpr int kWholeCampaign = 271;
/// A player that takes longer than this, in seconds, hangs.
constexpr unsigned kTimeLimit = 900;
/// The first levels are free to start, and their purse says nothing of the economy.
constexpr int kFirstCountedLevel = 10;
// In stakes: a purse below the first cannot pay for a lost level and the next try; one above the second pays for any
// bet and booster for days, and the coins have stopped meaning anything.
constexpr double kLowPurse = 2;
// Both bounds are strict: a purse of exactly 2 or exactly 50 stakes is counted neither as low nor
// as high.
constexpr double kDrowning = 50;

struct Player {
    int seed = 0;
    bool withServer = true;

    [[nodiscard]] const char* Mode() const { return withServer ? "server" : "offline"; }
    // Names the player's folder as well as its lines in the report. It must differ between the
    // players of a run, because `Play` wipes the folder and two processes would delete each
    // other's files.
    [[nodiscard]] std::string Name() const { return fmt::format("seed-{}-{}", seed, Mode()); }
};

// Takes a value that occurs, without interpolation, and rounds the position down. Of 20 values,
// the 95th percentile is at 95 * 19 / 100 = 18, the second greatest. The list is a copy, so
// sorting leaves the caller's order alone. An empty one gives 0.
double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(percent * static_cast<int>(values.size() - 1) / 100);
    return values[index];
}

void WriteSummary(const Chronicle& met, std::ostream& out) {
    out << fmt::format("\n{} visits, {} restarts; {} times short of coins, {} at most\n", met.visits, met.restarts,
                       met.timesShort, met.mostCoins)
        << fmt::format("earned: {}\nspent: {}\n", met.earned, met.spent)
        << fmt::format("level files: {}\nlocations built: {}\n", met.levelFiles.size(),
                       fmt::join(met.finishedLocations, " "))
        << fmt::format("tutorials: {}\noffers: {}\ndialogs: {}\n", fmt::join(met.tutorials, " "),
                       fmt::join(met.offers, " "), fmt::join(met.dialogs, " "));
}

/// One row of the table that ends a run: what the economy did to this player.
std::string FiguresOf(const Player& player, const Chronicle& met, int level, bool hasArrived) {
    // The lesser of the two counts keeps the start within the list: a player with 7 entries gets
    // an empty purse, whose figures below come out as 0, and one with 30 is judged by the last 20.
    const std::vector<double> purse(
        met.purse.begin() + std::min<std::ptrdiff_t>(kFirstCountedLevel, std::ssize(met.purse)), met.purse.end());
    const auto low = std::ranges::count_if(purse, [](double stakes) { return stakes < kLowPurse; });
    const auto high = std::ranges::count_if(purse, [](double stakes) { return stakes > kDrowning; });
    // The columns must keep the order and widths of `kHeader`. The one before the faults answers
    // whether the player got stuck, so arriving prints "no".
    return fmt::format(
        "{:>4} {:>7} {:>5} {:>4} {:>8} {:>5} {:>7} {:>4.1f} {:>4.1f} {:>5.1f} {:>5.1f} {:>5.1f} {:>5.1f} "
        "{:>5} {:>3} {:>4}",
        player.seed, player.Mode(), level, met.Days(), met.restarts, hasArrived ? "no" : "yes", met.faults.size(),
        met.heapAtStart, met.heapAtEnd, Percentile(purse, 5), Percentile(purse, 50), Percentile(purse, 95),
        purse.empty() ? 0.0 : std::ranges::max(purse), met.timesShort, low, high);
}

constexpr const char* kHeader =
    "seed  server level days restarts stuck faults heap:start end  purse:p5  p50   p95   max short low high";

/// Plays one player to `level` in this process. Its diary, summary and log are in `folder`.
bool Play(const Player& player, const fs::path& folder, int level) {
    // Results of an earlier run must go first. Otherwise a player that crashes now would be
    // reported with its old `figures`.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Redirects the error stream of the whole process, which is harmless to the other players
    // because each has a process of its own.
    if (!std::freopen((folder / "log").c_str(), "w", stderr)) return false;

    std::ofstream diary(folder / "diary");
    Campaign campaign(folder, player.seed, diary, player.withServer);
    const bool hasArrived = campaign.PlayTo(level);
    if (!hasArrived) campaign.Game().Shot(folder / "end.png");
    WriteSummary(campaign.Met(), diary);

    std::vector<std::string> faults = campaign.Met().faults;
    // A shorter or unfinished campaign can't be blamed for what it hasn't reached, so the gaps
    // count as faults only after a whole one.
    if (hasArrived && level >= kWholeCampaign) {
        for (const std::string& thing : campaign.StillToMeet()) faults.push_back("never met " + thing);
    }
    std::string report = FiguresOf(player, campaign.Met(), Profile().CurrentLevelId, hasArrived) + '\n';
    for (const std::string& fault : faults) report += fmt::format("  {}: {}\n", player.Name(), fault);
    // Written last, so that the file's presence tells the parent that the player came to its end.
    WriteFile(folder / "figures", report);
    return faults.empty();
}

/// Each player in a process of its own, so that a crash or a hang ends only that one.
bool PlayAll(const std::vector<Player>& players, const fs::path& out, int level, std::size_t jobs) {
    std::map<pid_t, std::size_t> running;
    std::vector<std::string> reports(players.size());
    int failures = 0;
    const auto collect = [&] {
        int status = 0;
        // Waits for whichever child ends first. The map leads from its process id back to the
        // player, so the reports keep the order of the list and not that of finishing.
        const std::size_t index = running.extract(wait(&status)).mapped();
        const fs::path folder = out / players[index].Name();
        reports[index] =
            ReadFile(folder / "figures")
                .value_or(fmt::format("  {}: crashed or hung, see {}\n", players[index].Name(), folder.string()));
        // Nonzero both for a player that exits with faults and for one that a signal ended.
        if (status != 0) ++failures;
    };
    for (std::size_t index = 0; index < players.size(); ++index) {
        if (running.size() == jobs) collect();
        // The child inherits whatever is still in the buffer and would print it a second time on
        // its exit.
        std::cout.flush();
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a process");
        if (child == 0) {
            // The signal ends a process that doesn't handle it, so a hanging player stops without
            // help from the parent. Set in the child, it limits that one player.
            alarm(kTimeLimit);
            // The child must exit here. If it returned to the loop, it would start the remaining
            // players itself.
            std::exit(Play(players[index], out / players[index].Name(), level) ? 0 : 1);
        }
        running[child] = index;
    }
    while (!running.empty()) collect();

    std::cout << kHeader << '\n'
              << fmt::to_string(fmt::join(reports, ""))
              << fmt::format("{} of {} failed; diaries in {}\n", failures, players.size(), out.string());
    return failures == 0;
}

}  // namespace

// The handler around the whole body also reports what is thrown in a child, which then ends with
// status 1 and counts as failed.
int main(int argc, char** argv) try {
    std::string folder = "build/campaign";
    int seed = 0;
    int seeds = 3;
    std::string server = "both";
    int level = kWholeCampaign;
    std::size_t jobs = 3;

    CLI::App app("Plays Lantern Lake by taps, from the first launch into the replays.", "campaign");
    app.add_option("--seed", seed, "The first player; it chooses the deals, the language and the screen")
        ->check(CLI::Range(0, 1'000'000))
        ->capture_default_str();
    app.add_option("--seeds", seeds, "How many players")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--server", server, "Each player with a tournament server, without, or both")
        ->check(CLI::IsMember({"with", "without", "both"}))
        ->capture_default_str();
    app.add_option("--level", level, "Stops at this level")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--jobs", jobs, "Players at a time")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--out", folder, "For each player's diary, data and log")->type_name("DIR")->capture_default_str();
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);

    std::vector<Player> players;
    // With the defaults, seeds 0, 1 and 2 each play twice, with and without a server, which makes
    // six players.
    for (int each = seed; each < seed + seeds; ++each) {
        if (server != "without") players.push_back({.seed = each, .withServer = true});
        if (server != "with") players.push_back({.seed = each, .withServer = false});
    }
    return PlayAll(players, folder, level, jobs) ? 0 : 1;
} catch (const std::exception& error) {
    std::cout << "campaign: " << error.what() << '\n';
    return 1;
}
