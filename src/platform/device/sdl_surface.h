/*
 * Gives SDL surfaces a single owner that frees them with SDL_FreeSurface when dropped.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

namespace platform {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

}  // namespace platform
