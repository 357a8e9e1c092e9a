/*
 * Walks the content folders once, at construction, and answers each later question from that
 * index. The keys are lower case and so is every path asked for, which is what makes the case
 * irrelevant. Files that appear afterwards are not found.
 */
#include "platform/resources/Resources.h"

#include <fstream>
#include <sstream>

#include "platform/base/Diagnostics.h"
#include "platform/base/Parse.h"

namespace lake {

namespace fs = std::filesystem;

Resources::Resources(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        std::error_code error;
        // With an error code instead of exceptions, a folder that can't be opened yields no
        // entries, and a failed step ends the walk of that folder.
        for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
            // The pictures' sources and the build's cache are most of the files, and the game reads neither.
            const fs::path name = entry->path().filename();
            // Only at the top level: "levels/art" would still be walked.
            if (entry.depth() == 0 && (name == "art" || name == "cache")) {
                entry.disable_recursion_pending();
            } else if (entry->is_regular_file(error)) {
                // `emplace` keeps the path that came first, which gives earlier folders their
                // precedence. The value keeps the case on disk, so it opens where case matters.
                _files.emplace(ToLowerAscii(entry->path().lexically_relative(folder).generic_string()), entry->path());
            }
        }
    }
}

bool Resources::Has(std::string_view path) {
    return Get()._files.contains(ToLowerAscii(path));
}

std::optional<fs::path> Resources::Locate(std::string_view path) {
    const auto found = Get()._files.find(ToLowerAscii(path));
    return found == Get()._files.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    // An unlisted path turns into an empty one, which fails to open, so absent and unreadable
    // files share one report.
    std::ifstream file(Locate(path).value_or(fs::path()), std::ios::binary);
    if (!file) {
        ReportMissing("file \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Resources::List(std::string_view prefix) {
    const std::string start = ToLowerAscii(prefix);
    const auto& files = Get()._files;
    std::vector<std::string> paths;
    for (auto file = files.lower_bound(start); file != files.end() && file->first.starts_with(start); ++file) {
        paths.push_back(file->first);
    }
    return paths;
}

}  // namespace lake
