/*
 * Updates a player's health bar, damage image and inventory bar each frame, and at intervals casts
 * a ray along the view to make objects in reach show their infos.
 */
#include "creatures/core/debug/player_ui.h"

#include "creatures/core/components/player.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/ui/elements/image.h"

namespace Vorn::Creatures {
namespace {

constexpr float kEntityInfoReach = 3;

}  // namespace

void VornCreaturePlayerUI::Describe(platform::Type<VornCreaturePlayerUI>& type) {
    type.Extends<VornWorldEntityStatusUI>();
    type.Fields(FIELD(DamageIndicator), FIELD(InventorySlotBar), FIELD(UseDisplayEntityInfos),
                FIELD(DisplayUpdateInterval));
}

VornCreaturePlayer* VornCreaturePlayerUI::Player() const {
    if (!m_Player) m_Player = Object().GetComponent<VornCreaturePlayer>();
    return m_Player;
}

void VornCreaturePlayerUI::OnFrame() {
    if (const VornCreaturePlayer* player = Player()) ShowStatus(*player);
    DisplayEntityInfos();
}

void VornCreaturePlayerUI::ShowStatus(const VornCreaturePlayer& player) const {
    const float durability = player.Status().DurabilityInPercent();
    if (HealthBar) ShowOnBar(*HealthBar, durability);
    // Durability 75 gives an alpha of 0.25; 100 or more gives 0.
    if (DamageIndicator) DamageIndicator->Tint.a = platform::Clamp01(1 - durability * 0.01f);

    const InventorySlotObject* slot = player.Inventory().GetSlotByIndex(0);
    if (InventorySlotBar && slot) ShowOnBar(*InventorySlotBar, slot->AmountInPercent());
}

void VornCreaturePlayerUI::DisplayEntityInfos() {
    if (!UseDisplayEntityInfos) return;
    m_DisplayUpdateTimer += platform::FrameTime();
    if (m_DisplayUpdateTimer < DisplayUpdateInterval) return;
    // Set to 0 and not reduced by the interval: with an interval of 0.5 and frames of 0.2 it fires
    // at 0.6, every third frame. Resetting before the camera search also limits that search to
    // once an interval.
    m_DisplayUpdateTimer = 0;

    if (!m_DisplayCamera) m_DisplayCamera = Object().GetComponentInChildren<platform::Camera>();
    if (!m_DisplayCamera) m_DisplayCamera = platform::Camera::Main();
    if (!m_DisplayCamera) return;
    const Transform& eye = m_DisplayCamera->GetTransform();
    DisplayEntityInfos(eye.Position(), eye.Forward());
}

void VornCreaturePlayerUI::DisplayEntityInfos(const Vec3& origin, const Vec3& direction) const {
    for (const platform::RayHit& hit : platform::RaycastAll(origin, direction, kEntityInfoReach)) {
        // Each hit with an object sends the message, not just the nearest, so objects behind
        // others are told too.
        if (SceneObject* object = hit.Object()) object->SendMessageToParents("DisplayInfos", DisplayUpdateInterval);
    }
}

}  // namespace Vorn::Creatures
