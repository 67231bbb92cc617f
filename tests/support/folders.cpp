/*
 * Finds the folders that tests read from, and gives them a scratch folder of their own to write
 * in.
 */
#include "support/folders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

std::string ShippedContentFolder() { return GRAVEWATCH_SOURCE_DIR "/content"; }

std::string TestDataFolder() { return GRAVEWATCH_SOURCE_DIR "/tests"; }

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TemporaryFolder::TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "gravewatch-XXXXXX") {
    // mkdtemp replaces the six X's in place, so m_Path holds the real name from here on.
    if (!mkdtemp(m_Path.data())) throw std::system_error(errno, std::generic_category(), m_Path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code given, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TemporaryFolder::Write(const std::string& relative_path, const std::string& bytes) const {
    const std::filesystem::path path = std::filesystem::path(m_Path) / relative_path;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
