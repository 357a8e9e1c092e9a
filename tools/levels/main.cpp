/*
 * Prepares a player's profile, starts the game on it, deals the requested level and, if asked,
 * draws it and has it played. The profile goes into the options before the driver is made from
 * them, and the picture is taken before play begins, so it shows the board as dealt. A failed
 * picture, an exception or a recorded problem gives exit code 1.
 */
#include <exception>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "core/profile/User.h"
#include "drive/Driver.h"
#include "drive/Profiles.h"
#include "levels/LevelRun.h"
#include "platform/base/Diagnostics.h"

int main(int argc, char** argv) try {
    using namespace lake;
    DriverOptions options;
    options.pictureScale = 0.25f;
    int level = 1;
    int runs = 0;
    std::string shot;

    CLI::App app("Deals one level without a display, and lets the game's level tester play it.", "test-level");
    app.add_option("level", level, "The level file")->required()->check(CLI::Range(1, User::MaxCountLevelXml));
    app.add_option("--data", options.dataFolder, "An empty folder for the result file")->type_name("DIR")->required();
    // With 0, the default, the level is dealt but not played.
    app.add_option("--runs", runs, "How often it is played")->check(CLI::Range(0, 10'000));
    app.add_option("--seed", options.seed, "The same seed gives the same runs");
    app.add_option("--shot", shot, "Draws the dealt board into a small PNG")->type_name("FILE");
    CLI11_PARSE(app, argc, argv);

    PutProfile(options, LevelRunPlayer());
    Driver driver(options);
    DealLevel(driver, level);
    if (!shot.empty() && !driver.Shot(shot)) return 1;
    if (runs > 0) PlayLevel(driver, level, runs);

    const Problems problems = TakeProblems();
    return problems.asserts.empty() && problems.missing.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "test-level: " << error.what() << '\n';
    return 1;
}
