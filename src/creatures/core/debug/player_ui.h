#pragma once

#include "creatures/forward.h"
#include "world/entity/status_display.h"

namespace platform {
class Camera;
}

namespace Vorn::Creatures {

/// Shows the durability and the first inventory slot of the player on its object, and has whatever the player looks
/// at from nearby show its label.
class VornCreaturePlayerUI : public VornWorldEntityStatusUI {
public:
    static void Describe(platform::Type<VornCreaturePlayerUI>& type);

    Ref<platform::Image> DamageIndicator;  ///< Grows opaque as the player is hurt.
    Ref<platform::Image> InventorySlotBar;
    bool UseDisplayEntityInfos = true;
    float DisplayUpdateInterval = 0.5f;  ///< Seconds.

    VornCreaturePlayer* Player() const;

    /// Once a frame.
    void DisplayEntityInfos();
    void DisplayEntityInfos(const Vec3& origin, const Vec3& direction) const;

protected:
    /// Raises no `OnUpdate`.
    void OnFrame() override;

private:
    void ShowStatus(const VornCreaturePlayer& player) const;

    mutable Ref<VornCreaturePlayer> m_Player;
    Ref<platform::Camera> m_DisplayCamera;
    float m_DisplayUpdateTimer = 0;
};

}  // namespace Vorn::Creatures
