/*
 * Draws a crosshair of four bars around the middle of the screen. OnFrame lets the spread shrink
 * and turns the angle; OnOverlay clamps the spread to its limits and uses it as the gap between
 * opposite bars.
 */
#include "game/play/cross_hair.h"

#include "platform/render/overlay.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/describe.h"

void CrossHair::Describe(platform::Type<CrossHair>& type) {
    type.Fields(FIELD(crosshairPreset), FIELD(showCrosshair), FIELD(verticalTexture), FIELD(horizontalTexture),
                FIELD(cLength), FIELD(cWidth), FIELD(minSpread), FIELD(maxSpread), FIELD(spreadPerSecond),
                FIELD(rotAngle), FIELD(rotSpeed), FIELD(stability), FIELD(temp), FIELD(spread));
}

void CrossHair::OnFrame() {
    constexpr float kBaseStability = 50;
    // At a stability of 50 the spread shrinks by spreadPerSecond each second, at 100 twice as
    // fast.
    spread -= platform::FrameTime() * spreadPerSecond * stability / kBaseStability;
    rotAngle += rotSpeed * platform::FrameTime();
}

void CrossHair::OnOverlay() {
    if (!showCrosshair || !verticalTexture || !horizontalTexture) return;
    spread = platform::Clamp(spread, minSpread, maxSpread);

    auto& overlay = platform::Engine::State<platform::Overlay>();
    const auto draw_bar = [&](const platform::Rect& area, const std::shared_ptr<platform::Texture>& background) {
        overlay.DrawTexture(area, background);
        overlay.DrawTexture(area, temp);
    };
    const auto [width, height] = platform::ScreenSize();
    overlay.SetRotation(std::fmod(rotAngle, 360.0f), {std::floor(width / 2), std::floor(height / 2)});
    // On a screen 1080 high, with a spread of 20 and a cLength of 10, the upper bar covers 520 to
    // 530 and the lower one 550 to 560.
    draw_bar({(width - cWidth) / 2, (height - spread) / 2 - cLength, cWidth, cLength}, horizontalTexture);
    draw_bar({(width - cWidth) / 2, (height + spread) / 2, cWidth, cLength}, horizontalTexture);
    draw_bar({(width - spread) / 2 - cLength, (height - cWidth) / 2, cLength, cWidth}, verticalTexture);
    draw_bar({(width + spread) / 2, (height - cWidth) / 2, cLength, cWidth}, verticalTexture);
    // Otherwise the rotation would stay set for whatever the overlay draws next.
    overlay.ResetRotation();
}
