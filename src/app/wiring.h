#pragma once

#include <string>

#include "app/folders.h"

namespace platform {
class Engine;
class TypeRegistry;
}  // namespace platform

namespace app {

/// Every level's components.
void RegisterAllTypes(platform::TypeRegistry& registry);

struct ServiceOptions {
    std::string Server{};    ///< Empty starts the stand-in, which then lives as long as the engine and shares its date.
    std::string ScoreKey{};  ///< For the stand-in, empty takes a random one.
    std::string BundleFolder = DefaultBundleFolder();
    bool Repeatable = true;  ///< The stand-in's replies always arrive in the next frame.
};

/// Opens the current engine's profile, starts its analytics and points it at a web server. On a failure `error` says
/// why.
[[nodiscard]] bool StartServices(const ServiceOptions& options, std::string& error);

/// Quits the engine, which gives the profile its last try to be saved. False when that failed, as the log then says.
[[nodiscard]] bool QuitGame(platform::Engine& engine);

}  // namespace app
