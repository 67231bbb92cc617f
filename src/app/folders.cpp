/*
 * Works out the default folders for content, bundles and saved data from the build, the program's
 * own place and the environment.
 */
#include "app/folders.h"

#include <cstdlib>
#include <filesystem>

namespace app {

std::string DefaultContentFolder() { return GRAVEWATCH_SOURCE_DIR "/content"; }

std::string DefaultBundleFolder() {
    std::error_code ignored;
    // If the link cannot be read, the path is empty and the result is a plain relative "bundles".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "bundles";
}

std::string DefaultDataFolder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // The XDG rules say that a relative path is to be ignored, so only an absolute one counts.
    if (data_home && data_home[0] == '/') return std::string(data_home) + "/gravewatch";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/gravewatch";
}

}  // namespace app
