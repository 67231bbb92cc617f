#pragma once

#include <array>
#include <vector>

#include "platform/platform.h"

namespace platform {
class Renderer;
}

/// Scales a model until its renderers fit the interface rectangle on this object.
class CanvasElement3D : public platform::Component {
public:
    enum class Fit { height, width, best };

    static void Describe(platform::Type<CanvasElement3D>& type);

    Ref<Transform> parentTransform;  ///< The one that is scaled.
    bool autoUpdate = true;          ///< Again whenever the rectangle's size changes.
    bool scaleOnStart = true;
    Fit fit = Fit::best;
    std::vector<Ref<platform::Renderer>> rendererToScale;

private:
    void OnStart() override;
    void OnAfterFrame() override;

    void Rescale();
    float FittingFactor();
    Vec2 RectangleExtent() const;
    Vec3 RectangleWorldSize();
    Vec3 ModelWorldSize() const;

    Vec2 m_LastExtent;
    std::array<Vec3, 4> cornersArray;  ///< The rectangle's, in the world, as the last fitting took them.
};
