#pragma once

#include "platform/device/gl.h"

namespace platform {

class Camera;
class Sky;
struct View;

/// The passes that cover a camera's whole viewport.
class ScreenEffects {
public:
    ScreenEffects();

    /// Fills whatever has no depth yet.
    void DrawSky(const Sky& sky, const View& view);
    /// Runs the enabled colour filters on the camera's object over what has been drawn.
    void ApplyFilters(const Camera& camera);

private:
    void CoverViewport();

    GlProgram m_Sky;
    GlProgram m_Filters;
    GlVertexArray m_NoVertices;
    GlTexture m_Copy;
};

}  // namespace platform
