/*
 * Declares a component that holds one shared picture and the switches that decide whether the
 * overlay pass shows it.
 */
#pragma once

#include <memory>

#include "game/play/kit/core/component.h"

namespace platform {
class Texture;
}

/// One picture in the middle of the screen.
class rk_SimpleCrosshair : public rk_Component {
public:
    static void Describe(platform::Type<rk_SimpleCrosshair>& type);

    bool Hide = false;
    // Zooming hides the picture only in first person.
    bool HideOnFirstPersonZoom = true;
    bool HideOnDeath = true;

    std::shared_ptr<platform::Texture> OnValue_Crosshair() const { return m_ImageCrosshair; }
    void SetOnValue_Crosshair(std::shared_ptr<platform::Texture> image) { m_ImageCrosshair = std::move(image); }

protected:
    void OnOverlay() override;

private:
    bool IsHiddenBy(const rk_PlayerEventHandler& player) const;

    // May be null, which draws nothing. Sharing ownership keeps the picture alive while it is set
    // here.
    std::shared_ptr<platform::Texture> m_ImageCrosshair;
};
