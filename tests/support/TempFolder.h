#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lake {

/// An empty folder of a test's own, removed with all that is in it.
class TempFolder {
public:
    TempFolder() : _path(std::filesystem::temp_directory_path() / "lantern-lake-XXXXXX") {
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }
    std::string operator/(std::string_view name) const { return std::filesystem::path(_path) / name; }

private:
    std::string _path;
};

}  // namespace lake
