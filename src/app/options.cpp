/*
 * Turns the command line and the environment into the program's options, or into an exit code when
 * the program should not go on. ParseOptions fills in the defaults first, and DeclareOptions ties
 * each field to its option, so parsing overwrites only what was given. Text that needs a rule is
 * checked during the parse, so an error is reported before an engine exists.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "app/folders.h"

namespace app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// CLI11 takes an empty answer as a pass and any other text as the complaint to show. The checks
// run only on values that were given, so leaving out the server is no error.
std::string CheckWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://") ? ""
                                                                             : "must begin with http:// or https://";
}

std::string CheckNotEmpty(const std::string& text) { return text.empty() ? "must not be empty" : ""; }

// The parser keeps references to the fields of the options and writes to them while it parses, so
// the options must outlive it. The empty descriptions on the ranges keep their limits out of the
// help text.
void DeclareOptions(CLI::App& parser, Options& options) {
    parser.add_flag("--headless", options.Headless, "Step 1/60 s frames as fast as possible, with no window or sound");
    parser.add_option("--frames", options.Frames, "Quit after this many frames")
        ->type_name("N")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()).description(""));
    parser.add_option("--seed", options.Seed, "Seed of the random generator (default: a new one)")->type_name("N");
    parser.add_option("--scene", options.Scene, "The scene to begin with (default: the menu)")->type_name("NAME");
    // The delimiter splits the value, so 1280x720 arrives as 1280 and 720. Both are needed, and
    // each must lie between 64 and 8192.
    parser.add_option("--size", options.Size, "The picture's size in pixels (default: 1280x720)")
        ->type_name("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(kSmallestSide, kLargestSide).description(""));
    // An empty name is refused because Play takes an empty field to mean that no screenshot is
    // wanted.
    parser.add_option("--screenshot", options.Screenshot, "Save the last frame as a PNG, with --headless too")
        ->type_name("FILE")
        ->check(CheckNotEmpty);
    parser.add_flag("--gizmos", options.Gizmos, "Show the components' debug drawing");
    parser.add_option("--content", options.ContentFolder, "Folder of scenes, templates and sounds")->type_name("DIR");
    parser.add_option("--data-dir", options.DataFolder, "Folder of the saved profile (default: the XDG data folder)")
        ->type_name("DIR")
        ->check(CheckNotEmpty);
    parser.add_option("--server", options.Server, "The game's web server (default: a stand-in on this machine)")
        ->type_name("URL")
        ->check(CheckWebAddress);
    parser.add_option("--bundles", options.BundleFolder, "Folder of the level bundles that the stand-in serves")
        ->type_name("DIR");
    parser.footer("The key that signs scores for the server is read from GRAVEWATCH_SCORE_KEY.");
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options;
    // Drawn anew for each run, so only a run with --seed can be repeated.
    options.Seed = std::random_device()();
    options.ContentFolder = DefaultContentFolder();
    options.DataFolder = DefaultDataFolder();
    options.BundleFolder = DefaultBundleFolder();
    // Not an option, since every user of the machine can see a command line.
    if (const char* key = std::getenv("GRAVEWATCH_SCORE_KEY")) options.ScoreKey = key;

    CLI::App parser("Gravewatch, a first-person zombie shooter", "gravewatch");
    DeclareOptions(parser, options);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Requests for help come this way too. The call prints the help or the error and returns
        // the code to exit with, which is 0 for help.
        return parser.exit(error);
    }
    return options;
}

}  // namespace app
