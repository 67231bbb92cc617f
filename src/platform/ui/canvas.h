#pragma once

#include "platform/ui/element.h"

namespace platform {

/// The root of an interface. It covers the screen, in units that make the screen at least 1280 by 720, y up.
/// A canvas inside another only gives its part a depth of its own.
class Canvas final : public Element {
public:
    static void Describe(Type<Canvas>& type);
    static constexpr Vec2 kReferenceSize{1280, 720};

    float Depth = 100;  ///< Drawn over the cameras and canvases of lower depth, and under those of higher.
    Ref<SceneObject> FirstSelected;

    void Affect(CanvasPlace& place) const override;
};

}  // namespace platform
