#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Current.h"

namespace lake {

/// The content files, found by their path under content/ without regard to case: "levels/level_1.xml". What the
/// content build made ("sprites.json", "audio/...") is found the same way. Only listed files can be opened, so no
/// path leads outside.
class Resources final : public Current<Resources> {
public:
    /// A file in an earlier folder hides one of the same path in a later one.
    explicit Resources(const std::vector<std::filesystem::path>& folders);

    [[nodiscard]] static bool Has(std::string_view path);
    [[nodiscard]] static std::optional<std::filesystem::path> Locate(std::string_view path);
    /// None, and reported, when the file is absent or unreadable.
    static std::optional<std::string> ReadText(std::string_view path);
    /// The paths that start so, in lower case and sorted.
    [[nodiscard]] static std::vector<std::string> List(std::string_view prefix);

private:
    std::map<std::string, std::filesystem::path> _files;
};

}  // namespace lake
