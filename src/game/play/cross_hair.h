#pragma once

#include <memory>

#include "platform/platform.h"

namespace platform {
class Texture;
}

/// Four bars around the middle of the screen that jump apart with each shot. It only shows: shots do not follow it.
/// Lengths are pixels.
class CrossHair : public platform::Component {
public:
    enum class Preset { none, shotgun, rifle };

    static void Describe(platform::Type<CrossHair>& type);

    Preset crosshairPreset = Preset::none;  ///< Back to none at the start.
    bool showCrosshair = true;
    std::shared_ptr<platform::Texture> verticalTexture;    ///< Of the left and right bars.
    std::shared_ptr<platform::Texture> horizontalTexture;  ///< Of the top and bottom bars.
    float cLength = 10;
    float cWidth = 3;
    float minSpread = 45;
    float maxSpread = 250;
    float spreadPerSecond = 150;  ///< How fast the bars close at a stability of 50.
    float rotAngle = 0;           ///< Degrees.
    float rotSpeed = 0;
    float stability = 51;
    std::shared_ptr<platform::Texture> temp;  ///< Drawn over each bar.
    float spread = 0;                         ///< The gap between opposite bars.

protected:
    void OnStart() override { crosshairPreset = Preset::none; }
    void OnFrame() override;
    void OnOverlay() override;
};
