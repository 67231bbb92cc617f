#pragma once

#include "platform/platform.h"

/// Shows the renderers and lights on and below its object for a moment after each shot.
class rk_MuzzleFlash : public platform::Component {
public:
    /// `fade_speed` is the opacity lost in a sixtieth of a second.
    void Shoot(float fade_speed);

protected:
    void OnFrame() override;

private:
    void SetOpacity(float opacity);

    float m_Opacity = 0;
    float m_FadeSpeed = 0;
    int m_ShotFrame = 0;
};
