/*
 * Reads the command line, runs one tournament server and sleeps until SIGINT or SIGTERM. The
 * server lives inside the try block, so leaving that block after the signal stops the listening
 * before the process ends.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "platform/desktop/Paths.h"
#include "tournament-server/TournamentServer.h"

int main(int argc, char** argv) {
    lake::TournamentServerOptions options{
        .dataFolder = lake::DefaultDataFolder() + "/tournament-server", .port = 8470, .rivals = lake::kHouseRivals};

    CLI::App app("Runs Lantern Lake's daily tournaments. The protocol has no authentication.", "tournament-server");
    app.failure_message(CLI::FailureMessage::help);
    // Must come before the options are added, since each copies these defaults when it is created.
    // The help then shows the values set above.
    app.option_defaults()->always_capture_default();
    app.add_option("--host", options.host, "The address to listen on");
    app.add_option("--port", options.port, "The port to listen on; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data", options.dataFolder, "The folder for players and scores")->type_name("DIR");
    app.add_option("--length", options.length, "The length of one tournament")
        ->type_name("SECONDS")
        ->check(CLI::Range(1, 365 * 24 * 60 * 60));
    app.add_option("--rivals", options.rivals, "House players in every tournament, so that no player is alone")
        ->check(CLI::Range(0, lake::kHouseRivals));
    // Returns from main on a bad value or on --help, before the server is created.
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const lake::TournamentServer server(options);
        std::cout << "Listening on " << server.Url() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::runtime_error& error) {
        // A folder that cannot be created also ends here, because
        // std::filesystem::filesystem_error derives from std::runtime_error.
        std::cerr << "The tournament server cannot start: " << error.what() << '\n';
        return 1;
    }
}
