/*
 * Reads and writes whole files as raw bytes, and answers failure through the return value, using
 * the error-code forms of the filesystem calls.
 */
#include "platform/base/Files.h"

#include <filesystem>
#include <fstream>

namespace lake {

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so a write that fails late shows in the stream's
    // state before the draft replaces the real file.
    file.close();

    std::error_code error;
    if (file) std::filesystem::rename(draft, path, error);
    if (file && !error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace lake
