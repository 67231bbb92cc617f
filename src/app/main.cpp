/*
 * Runs the game from the command line to the exit code. Play creates the engine, opens a window
 * unless the run is headless, and starts the services and the first scene. It then steps frames
 * until a limit, a request to quit or a signal ends the loop. The screenshot and the orderly quit
 * follow, and a failure in either shows in the exit code.
 */
#include <csignal>
#include <cstdlib>

#include "app/options.h"
#include "app/wiring.h"
#include "platform/device/device.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"

namespace {

using platform::Device;
using platform::Engine;

constexpr float kHeadlessFrame = 1.0f / 60;

// Of this type because a signal handler may write little else; the loop reads it between frames.
volatile std::sig_atomic_t g_Interrupted = 0;

/// Lets the frame end, and the profile be saved, before the program goes.
void QuitOnInterrupt() {
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { g_Interrupted = 1; });
}

bool WantsAnotherFrame(const Engine& engine, const app::Options& options) {
    // The limit is checked before a frame, so --frames 0 runs none.
    const bool has_frames_left = !options.Frames || platform::FrameCount() < *options.Frames;
    return has_frames_left && !engine.QuitRequested() && !g_Interrupted;
}

bool StartGame(Engine& engine, const app::Options& options) {
    // The types are registered before the scene is loaded, since its components are made from
    // them.
    app::RegisterAllTypes(engine.Types());
    const app::ServiceOptions services{.Server = options.Server,
                                       .ScoreKey = options.ScoreKey,
                                       .BundleFolder = options.BundleFolder,
                                       .Repeatable = options.Headless};
    if (std::string error; !app::StartServices(services, error)) {
        platform::LogError(error);
        return false;
    }
    return Engine::State<platform::Scenes>().LoadNow(options.Scene);
}

bool OpenWindow() {
    std::string error;
    if (Engine::State<Device>().Open(error)) return true;
    platform::LogError(error + "; use --headless to run without a window.");
    return false;
}

// With a window the last frame is already there, but a headless run has drawn nothing yet and must
// first draw off screen. Either failure leaves its reason in the same error text.
bool SaveScreenshot(const app::Options& options) {
    Device& device = Engine::State<Device>();
    std::string error;
    const bool has_picture = !options.Headless || device.DrawOffScreen(error);
    if (has_picture && device.SaveScreenshot(options.Screenshot, error)) return true;
    platform::LogError(error);
    return false;
}

int Play(const app::Options& options) {
    Engine engine({options.ContentFolder, options.DataFolder, options.Seed, {}});
    engine.DrawsGizmos = options.Gizmos;
    // Set before the window opens and the first scene loads, so both find the size that was asked
    // for.
    platform::SetScreenSize(options.Size[0], options.Size[1]);
    if (!options.Headless && !OpenWindow()) return EXIT_FAILURE;
    if (!StartGame(engine, options)) return EXIT_FAILURE;

    QuitOnInterrupt();
    while (WantsAnotherFrame(engine, options)) {
        // Headless frames have a fixed length whatever time they really take, while a window's
        // device says how long each one was.
        engine.Step(options.Headless ? kHeadlessFrame : Engine::State<Device>().NextFrame());
    }
    // Taken while the scene is still there, before the game quits. A failed screenshot does not
    // keep the game from quitting properly.
    const bool has_screenshot = options.Screenshot.empty() || SaveScreenshot(options);
    const bool is_saved = app::QuitGame(engine);
    return has_screenshot && is_saved ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::ParseOptions(argc, argv);
    // A number in place of options means that there is nothing to play, as after --help or a
    // mistake.
    if (const int* exit_code = std::get_if<int>(&parsed)) return *exit_code;
    return Play(std::get<app::Options>(parsed));
}
