#pragma once

#include "platform/scene/component.h"

namespace platform {

class Camera;

/// Keeps a camera's picture inside this object's rectangle.
class CameraView final : public Component {
public:
    static void Describe(Type<CameraView>& type);

    Ref<Camera> Source;

private:
    void OnAfterFrame() override;
};

}  // namespace platform
