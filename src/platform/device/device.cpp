/*
 * Runs the window, its input, the sound and the pace of the game loop. `Picture` holds what is
 * needed to draw, and `Console` what is added for an interactive run, so an off-screen device has
 * no `Console`. `NextFrame` shows what the last `Present` drew, waits, and takes in events and the
 * window size; it needs an earlier `Open` that succeeded. `Present` copes with either part being
 * absent.
 */
#include "platform/device/device.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/device/gl_window.h"
#include "platform/device/input_mapper.h"
#include "platform/device/interface_painter.h"
#include "platform/device/sound_output.h"
#include "platform/device/texture_cache.h"
#include "platform/device/world/camera_pass.h"
#include "platform/math/date_time.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/services/screen_sleep.h"

namespace platform {
namespace {

/// Holds the loop to 60 frames a second.
class FramePacer {
public:
    /// Gives the seconds since it last returned.
    float Wait() {
        std::this_thread::sleep_until(m_Due);
        const Timer::time_point now = Timer::now();
        // Counting from the last due time keeps small delays from adding up, while a long stall is
        // not made up for by a burst of frames. Due at 100 ms and woken at 101, the next frame is
        // due at 116.667; woken at 150, it is due at 150, at once.
        m_Due = std::max(m_Due + kFrame, now);
        const std::chrono::duration<float> elapsed = now - std::exchange(m_Last, now);
        return std::min(elapsed.count(), Clock::kLongestFrame);
    }

private:
    using Timer = std::chrono::steady_clock;

    static constexpr std::chrono::microseconds kFrame{16'667};

    Timer::time_point m_Last = Timer::now();
    // Built from `m_Last`, which must stay declared above it.
    Timer::time_point m_Due = m_Last + kFrame;
};

/// The calendar goes by frame times, which leave out long stalls and the time that the machine slept.
void KeepCalendarWithDeviceClock() {
    constexpr double kLargestDriftSeconds = 2;
    const Calendar device;
    Calendar& calendar = Engine::Current().GetCalendar();
    // Smaller differences are left alone, so the calendar does not jump back and forth by
    // fractions of a second.
    if (std::abs((device.Now() - calendar.Now()).TotalSeconds()) > kLargestDriftSeconds) calendar = device;
}

}  // namespace

/// The window and everything that draws into it.
struct Device::Picture {
    static std::unique_ptr<Picture> Open(GlWindow::Mode mode, std::string& error) {
        std::unique_ptr<GlWindow> window = GlWindow::Open(mode, ScreenWidth(), ScreenHeight(), error);
        return std::unique_ptr<Picture>(window ? new Picture{std::move(window)} : nullptr);
    }

    void Draw() {
        // `glClear` obeys the scissor and the depth mask, so settings left over from the last
        // drawing could keep parts of the old picture.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const Camera* camera : Camera::All()) {
            Interface.DrawBelow(camera->Depth);
            Cameras.Draw(*camera);
        }
        Interface.Draw();
        IsDrawn = true;
    }

    // Must stay the first member: members are destroyed in reverse, and the GL objects below have
    // to go while the window's context still exists.
    std::unique_ptr<GlWindow> Window;
    TextureCache Textures{};
    CameraPass Cameras{Textures};
    InterfacePainter Interface{Textures};
    bool IsDrawn = false;
};

/// Input, sound and pace: what only a run in front of a person has.
struct Device::Console {
    void TakeEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) Engine::Current().RequestQuit();
            Input.Handle(event);
        }
        // Runs once the queue is empty, so mouse capture and text input follow the state after all
        // of this frame's events.
        Input.Update();
    }

    // Borrowed from `Picture`, and declared first because `Input` is built from it.
    SDL_Window* Window;
    InputMapper Input{Window};
    SoundOutput Sound{};
    FramePacer Pacer{};
};

// Defined here, where `Picture` and `Console` are complete, as `unique_ptr` needs that to delete
// them.
Device::Device() = default;
Device::~Device() = default;

bool Device::Open(std::string& error) {
    m_Picture = Picture::Open(GlWindow::Mode::OnScreen, error);
    if (m_Picture) m_Console.reset(new Console{m_Picture->Window->Handle()});
    return m_Picture != nullptr;
}

bool Device::DrawOffScreen(std::string& error) {
    m_Picture = Picture::Open(GlWindow::Mode::OffScreen, error);
    Present();
    return m_Picture != nullptr;
}

float Device::NextFrame() {
    SDL_Window* window = m_Console->Window;
    // Before the first `Present` there is nothing to show. Swapping ahead of the wait shows a
    // finished picture without holding it back for a frame.
    if (m_Picture->IsDrawn) SDL_GL_SwapWindow(window);
    const float seconds = m_Console->Pacer.Wait();
    KeepCalendarWithDeviceClock();

    m_Console->TakeEvents();
    int width = 0;
    int height = 0;
    // Asked for after the events, so a resize counts in this frame. The size is in pixels, which
    // on dense displays can exceed the window's own units.
    SDL_GL_GetDrawableSize(window, &width, &height);
    SetScreenSize(width, height);
    Engine::State<ScreenSleep>().KeepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    return seconds;
}

bool Device::SaveScreenshot(const std::string& file, std::string& error) const {
    // A picture must have been opened; if nothing has been drawn yet, this draws it first.
    if (!m_Picture->IsDrawn) m_Picture->Draw();
    return m_Picture->Window->SavePicture(file, error);
}

void Device::Present() {
    if (m_Console) m_Console->Sound.Update();
    if (m_Picture) m_Picture->Draw();
}

}  // namespace platform
