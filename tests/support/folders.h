#pragma once

#include <set>
#include <string>

/// The content folder that the game ships with. None of these paths ends in a slash.
std::string ShippedContentFolder();

/// The tests folder, for data kept beside a test.
std::string TestDataFolder();

/// The names of what the folder holds, in order.
std::set<std::string> NamesIn(const std::string& folder);

/// A new, empty folder that is removed with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_Path; }

    /// Writes a file, making its folders on the way, and returns its full path.
    std::string Write(const std::string& relative_path, const std::string& bytes) const;

private:
    std::string m_Path;
};
