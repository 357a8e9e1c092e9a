/*
 * Reads options into a DriverOptions, builds one Driver from it, then answers each input line with
 * one line of JSON until `quit` or the end of input. An exception that gets out goes to standard
 * error with exit code 1, apart from the answers.
 */
#include <exception>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "platform/base/Files.h"
#include "platform/scene/Screen.h"

namespace {

using namespace lake;

void SetScreenSize(DriverOptions& options, const std::string& size) {
    // Compares with the text of each allowed size instead of parsing, so "1080x2340" passes and
    // "1080X2340" or "01080x2340" doesn't.
    for (int height = Screen::kMinHeight; height <= Screen::kMaxHeight; ++height) {
        if (size != std::to_string(Screen::kWidth) + "x" + std::to_string(height)) continue;
        options.screenSize = Vec2(Screen::kWidth, height);
        return;
    }
    throw CLI::ValidationError("--size", "the screen is 1080x1920 to 1080x2400");
}

void AddEntry(DriverOptions& options, const std::string& entry) {
    // Splits at the first equals sign: `a=b=c` puts file `b=c` under key `a`.
    const std::size_t equals = entry.find('=');
    const std::optional<std::string> text =
        equals == std::string::npos ? std::nullopt : ReadFile(entry.substr(equals + 1));
    if (!text) throw CLI::ValidationError("--put", entry + " is not KEY=FILE with a file that can be read");
    options.entries[entry.substr(0, equals)] = *text;
}

}  // namespace

int main(int argc, char** argv) try {
    DriverOptions options;
    options.drawsCaptures = true;

    CLI::App app("Runs Lantern Lake without a display: a command on each line in, a line of JSON out.", "drive");
    app.add_option("--data", options.dataFolder, "The data folder")->type_name("DIR")->required();
    app.add_option("--seed", options.seed, "The same seed and commands give the same run");
    app.add_option("--lang", options.language, "The language")
        ->check(CLI::IsMember({"en", "de", "es", "fr", "ja", "pt", "ru"}));
    app.add_option("--server", options.serverUrl, "The tournament server; offline without one")->type_name("URL");
    app.add_option("--size", "The screen, such as 1080x2340")->each([&](const std::string& size) {
        SetScreenSize(options, size);
    });
    app.add_option("--put", "Writes a store entry before the start")
        ->type_name("KEY=FILE")
        ->take_all()
        ->each([&](const std::string& entry) { AddEntry(options, entry); });
    app.failure_message(CLI::FailureMessage::help);
    // Returns from main on bad options or a call for help, before a Driver is built.
    CLI11_PARSE(app, argc, argv);

    Driver driver(options);
    // The test sees the line just answered, so `quit` gets its answer before the loop ends.
    for (std::string line; line != "quit" && std::getline(std::cin, line);) {
        // Also takes the carriage return off "quit\r". On a blank line the search gives npos,
        // which plus one is zero, so the whole line goes.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        // Flushed each time, so a program on a pipe can wait for the answer before its next
        // command.
        std::cout << RunCommand(driver, line).ToText() << '\n' << std::flush;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 1;
}
