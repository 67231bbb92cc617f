#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

/// What the command line and the environment ask for, with every default filled in.
struct Options {
    bool Headless = false;
    std::optional<int> Frames;  ///< Without it the game runs until it is told to quit.
    std::uint32_t Seed = 0;
    std::string Scene = "Demo1";
    std::vector<int> Size{1280, 720};  ///< Width and height in pixels.
    std::string Screenshot;            ///< Empty saves none.
    bool Gizmos = false;
    std::string ContentFolder;
    std::string DataFolder;
    std::string BundleFolder;
    std::string Server;  ///< Empty starts the stand-in.
    std::string ScoreKey;
};

/// Gives the exit code instead when there is nothing to run, having printed the help or what is wrong.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace app
