/*
 * Opens an SDL window with an OpenGL ES 3 context and saves its picture as a PNG. `Open` first
 * tries for smoothed edges, then creates the window again without them if that fails or the
 * renderer runs in software. `Create` begins by closing what was there, so it can be repeated. The
 * object also stands for SDL as a whole, which it starts in `Open` and shuts down in its
 * destructor.
 */
#include "platform/device/gl_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/device/sdl_surface.h"

namespace platform {
namespace {

constexpr int kSmoothingSamples = 4;

/// Left to itself, SDL falls back on a driver that shows nothing. `SDL_VIDEODRIVER` still overrides this.
const char* VideoDrivers(GlWindow::Mode mode) {
    if (mode == GlWindow::Mode::OffScreen) return "offscreen";
    // SDL tries the names in order, so Wayland is used only when X11 cannot be.
    return std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

// Needs a current context, as `glGetString` gives null without one. Both names are Mesa's software
// renderers.
bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(Mode mode, int width, int height, std::string& error) {
    // From here each early return destroys the window object, which also shuts SDL down again.
    std::unique_ptr<GlWindow> window(new GlWindow());
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers(mode));
    // Keeps SDL from catching the interrupt and terminate signals and turning them into quit
    // events. Hints like these must be set before `SDL_Init` to count.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = "There is no display";
        return nullptr;
    }
    // Smoothed edges would halve the frame rate of a software renderer.
    const bool is_smoothed = window->Create(width, height, kSmoothingSamples) && !IsSoftwareRenderer();
    if (!is_smoothed && !window->Create(width, height, 0)) {
        error = std::string("The display has no OpenGL ES 3 (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    // Windows are created hidden, so one that is thrown away for lack of smoothing is not seen.
    SDL_ShowWindow(window->m_Window);
    return window;
}

GlWindow::~GlWindow() {
    // The context and the window must go while SDL is still running.
    Close();
    SDL_Quit();
}

bool GlWindow::SavePicture(const std::string& file, std::string& error) const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    // Red comes first in memory, and the window's alpha means nothing.
    const SdlSurface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XBGR8888));
    if (picture) {
        const auto row = [&](int y) { return static_cast<char*>(picture->pixels) + y * picture->pitch; };
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels);
        // GL gives the bottom row first and a PNG starts at the top, so rows trade places around
        // the middle. With a height of 5, rows 0 and 4 and rows 1 and 3 are swapped and row 2
        // stays. `row(y + 1)` is the end of row `y`.
        for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
        if (IMG_SavePNG(picture.get(), file.c_str()) == 0) return true;
    }
    error = "The screenshot cannot be saved as " + file + ": " + SDL_GetError();
    return false;
}

bool GlWindow::Create(int width, int height, int samples) {
    Close();
    // The attributes take part in choosing the window's pixel format, so all of them are set
    // before the window is created. This is also why another sample count needs a new window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    m_Window = SDL_CreateWindow("Gravewatch", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    // On failure a window may be left without a context; the next `Create` or the destructor
    // closes it.
    return m_Context != nullptr;
}

void GlWindow::Close() {
    // The context goes before the window it was made for. Both pointers are nulled, so closing
    // twice does nothing the second time.
    if (m_Context) SDL_GL_DeleteContext(std::exchange(m_Context, nullptr));
    if (m_Window) SDL_DestroyWindow(std::exchange(m_Window, nullptr));
}

}  // namespace platform
