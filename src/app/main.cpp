/*
 * Reads the command line, sets up the desktop's services, window and sound, and runs the game
 * until the window's loop returns. Services that can't be made and exceptions that reach `main`
 * end in `Refuse`, which prints the reason and gives exit code 1.
 */
#include <cstdio>
#include <exception>
#include <random>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "platform/Engine.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Paths.h"
#include "platform/desktop/SdlAudio.h"

namespace {

using namespace lake;

int Refuse(const std::string& reason) {
    std::fprintf(stderr, "Lantern Lake can't start. %s\n", reason.c_str());
    return 1;
}

// The locals die in reverse order, so the engine goes before the audio device and the services
// that it was handed by pointer and reference.
int Play(const std::string& dataFolder, const GameOptions& options) {
    const DesktopServices desktop = MakeDesktopServices({.dataFolder = dataFolder, .language = options.language});
    if (!desktop.services) return Refuse(desktop.error);

    DesktopWindow window("Lantern Lake");
    const std::unique_ptr<AudioDevice> audio = OpenAudioDevice();
    Engine engine({.screenSize = window.ScreenSize(),
                   .seed = std::random_device()(),
                   .contentFolders = {SourceContentFolder(), BuiltContentFolder()},
                   .components = MakeComponentRegistry(),
                   .audio = audio.get()},
                  *desktop.services);
    window.BeginDrawing();
    StartGame(options);
    window.Run(engine);
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    // Stays empty without `--data`; the default is only named in the help text here.
    std::string dataFolder;
    GameOptions options;

    CLI::App app("Lantern Lake: play solitaire and restore a lakeside hotel.", "lantern-lake");
    app.set_version_flag("--version", "Lantern Lake " + ProgramVersion());
    app.add_option("--data", dataFolder, "Where the saves are kept (default: " + DefaultDataFolder() + ")")
        ->type_name("DIR");
    app.add_option("--lang", options.language, "The language (default: the system's)")
        ->check(CLI::IsMember({"en", "de", "es", "fr", "ja", "pt", "ru"}));
    app.add_option("--server", options.serverUrl, "The tournament server's address")->type_name("URL");
    app.failure_message(CLI::FailureMessage::help);
    // The macro returns from `main` by itself on a bad option, `--help` or `--version`, so no
    // window opens then.
    CLI11_PARSE(app, argc, argv);

    return Play(dataFolder, options);
} catch (const std::exception& error) {
    return Refuse(error.what());
}
