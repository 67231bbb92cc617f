#pragma once

#include <string>

namespace app {

/// The content of the source tree that the program was built from.
std::string DefaultContentFolder();

/// Where the build packs the level bundles: beside the program.
std::string DefaultBundleFolder();

/// The game's folder under the user's XDG data folder.
std::string DefaultDataFolder();

}  // namespace app
