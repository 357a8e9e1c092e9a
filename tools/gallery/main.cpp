/*
 * Tours the game's screens once for each chosen language at both ends of the range of screen
 * heights, and prints what each tour found. A run has a folder of its own for the pictures, and
 * inside it a data folder that lasts as long as the tour. Faults in one run don't stop the next,
 * but an exception ends them all; either way the exit code is 1.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "gallery/Tour.h"
#include "platform/scene/Screen.h"

namespace {

using namespace lake;
namespace fs = std::filesystem;

bool RunTour(const fs::path& out, const std::string& language, int height, float scale) {
    const fs::path pictures = out / fmt::format("{}-{}", language, height);
    const fs::path data = pictures / "data";
    // Clears the pictures of an earlier run along with any data left by one that broke off, since
    // the tour needs an empty data folder.
    fs::remove_all(pictures);
    fs::create_directories(data);
    const TourReport report = TourScreens(
        {.dataFolder = data, .language = language, .screenSize = Vec2(Screen::kWidth, height), .pictureScale = scale},
        pictures);
    fs::remove_all(data);

    std::cout << fmt::format("{}: {} screens, {} faults\n", pictures.string(), report.screens, report.faults.size());
    for (const std::string& fault : report.faults) std::cout << "  " << fault << '\n';
    return report.faults.empty();
}

}  // namespace

int main(int argc, char** argv) try {
    std::string out = "build/gallery";
    const std::vector<std::string> allLanguages{"en", "de", "es", "fr", "ja", "pt", "ru"};
    std::vector<std::string> languages = allLanguages;
    float scale = 0.5f;

    CLI::App app("Takes screenshots of every screen and dialog, on the shortest and the tallest screen.", "gallery");
    app.add_option("--out", out, "Gets a folder for each language and height")->capture_default_str();
    app.add_option("--lang", languages, "These languages only")->check(CLI::IsMember(allLanguages));
    app.add_option("--scale", scale, "Of the pictures")->check(CLI::Range(0.1f, 1.f))->capture_default_str();
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);

    bool isClean = true;
    for (const std::string& language : languages) {
        for (const int height : {Screen::kMinHeight, Screen::kMaxHeight}) {
            // The call stands left of `&&`, so that a faulty run doesn't keep the later ones from
            // taking place.
            isClean = RunTour(out, language, height, scale) && isClean;
        }
    }
    return isClean ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
}
