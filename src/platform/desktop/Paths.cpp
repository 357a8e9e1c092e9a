/*
 * Finds the folders for the game's content and the player's data. Content is looked for beside the
 * running program first, then where the build left it; the data folder comes from the environment.
 */
#include "platform/desktop/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace lake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "lantern-lake";

std::string InstalledFolderOr(const char* name, const char* fallback) {
    std::error_code error;
    // Drops the program's name and its folder: /usr/bin/game gives /usr, and so
    // /usr/share/lantern-lake/content.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share" / kFolderName / name;
    return !error && fs::is_directory(installed, error) ? installed.string() : fallback;
}

fs::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as an empty path, which isn't absolute.
    return value ? value : "";
}

}  // namespace

std::string ProgramVersion() {
    return LANTERN_LAKE_VERSION;
}

std::string SourceContentFolder() {
    return InstalledFolderOr("content", LANTERN_LAKE_SOURCE_CONTENT);
}

std::string BuiltContentFolder() {
    return InstalledFolderOr("built", LANTERN_LAKE_BUILT_CONTENT);
}

std::string DefaultDataFolder() {
    const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
    // A relative `XDG_DATA_HOME` is passed over like an unset one.
    return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local/share") / kFolderName;
}

}  // namespace lake
