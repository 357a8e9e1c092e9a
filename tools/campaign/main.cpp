#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "campaign/Campaign.h"

namespace {

using namespace lake;
namespace fs = std::filesystem;

/// Well into the replays.
constexpr int kWholeCampaign = 271;

void PrintSummary(const Chronicle& met) {
    std::cout << fmt::format("\n{} visits, {} restarts; {} times short of coins, {} at most\n", met.visits,
                             met.restarts, met.timesShort, met.mostCoins)
              << fmt::format("earned: {}\nspent: {}\n", met.earned, met.spent)
              << fmt::format("level files: {}\nlocations built: {}\n", met.levelFiles.size(),
                             fmt::join(met.finishedLocations, " "))
              << fmt::format("tutorials: {}\noffers: {}\ndialogs: {}\n", fmt::join(met.tutorials, " "),
                             fmt::join(met.offers, " "), fmt::join(met.dialogs, " "));
}

bool Run(const fs::path& folder, int seed, int level) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (!std::freopen((folder / "log").c_str(), "w", stderr)) return false;

    Campaign campaign(folder, seed, std::cout);
    const bool hasArrived = campaign.PlayTo(level);
    if (!hasArrived) campaign.Game().Shot(folder / "end.png");
    PrintSummary(campaign.Met());

    std::vector<std::string> faults = campaign.Met().faults;
    if (hasArrived && level >= kWholeCampaign) {
        for (const std::string& thing : campaign.StillToMeet()) faults.push_back("never met " + thing);
    }
    for (const std::string& fault : faults) std::cout << "FAULT " << fault << '\n';
    return faults.empty();
}

}  // namespace

int main(int argc, char** argv) try {
    std::string folder = "build/campaign";
    int seed = 0;
    int level = kWholeCampaign;

    CLI::App app("Plays Lantern Lake by taps, from the first launch into the replays.", "campaign");
    app.add_option("--seed", seed, "Chooses the deals, the language and the screen")->check(CLI::Range(0, 1'000'000));
    app.add_option("--level", level, "Stops at this level")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--out", folder, "For each seed's data and log")->type_name("DIR")->capture_default_str();
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);

    return Run(fs::path(folder) / fmt::format("seed-{}", seed), seed, level) ? 0 : 1;
} catch (const std::exception& error) {
    std::cout << "campaign: " << error.what() << '\n';
    return 1;
}
