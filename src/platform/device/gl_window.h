#pragma once

#include <SDL_video.h>

#include <memory>
#include <string>

namespace platform {

/// An SDL window with a current OpenGL ES 3 context.
class GlWindow {
public:
    enum class Mode { OnScreen, OffScreen };

    /// Null, and the reason in `error`, when there is no display or no GL.
    static std::unique_ptr<GlWindow> Open(Mode mode, int width, int height, std::string& error);

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Handle() const { return m_Window; }

    /// Saves what has been drawn and not yet shown, as a PNG.
    bool SavePicture(const std::string& file, std::string& error) const;

private:
    GlWindow() = default;

    bool Create(int width, int height, int samples);
    void Close();

    SDL_Window* m_Window = nullptr;
    SDL_GLContext m_Context = nullptr;
};

}  // namespace platform
