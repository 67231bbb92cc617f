/*
 * Reads and replaces whole files, with file errors shown in the return value.
 */
#include "platform/services/files.h"

#include <filesystem>
#include <fstream>

namespace platform {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured fails here too.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);

    // The draft lies in the target's folder, so the rename stays within one file system.
    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so the check must come after it.
    file.close();
    if (file) std::filesystem::rename(draft, path, error);
    if (file && !error) return true;

    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace platform
