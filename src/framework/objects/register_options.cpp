/*
 * Holds the layers and check modes of the world's physics and merges them into one mask for
 * overlap prevention. The mask is cached on first use in a running game, so layers and checks must
 * be set before that to count.
 */
#include "framework/objects/register_options.h"

#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void RegisterOptionsObject::Describe(platform::Type<RegisterOptionsObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(TriggerInteraction), FIELD(GroundCheck), FIELD(WaterCheck), FIELD(ObstacleCheck));
    type.Fields(FIELD(m_GroundLayer), FIELD(m_WaterLayer), FIELD(m_ObstacleLayer));
}

void RegisterOptionsObject::Copy(const RegisterOptionsObject* source) {
    if (!source || source == this) return;
    Enabled = true;
    Foldout = source->Foldout;
    SetGroundLayer(&source->GroundLayer());
    SetWaterLayer(&source->WaterLayer());
    SetObstacleLayer(&source->ObstacleLayer());
    GroundCheck = source->GroundCheck;
    WaterCheck = source->WaterCheck;
    ObstacleCheck = source->ObstacleCheck;
}

platform::LayerMask RegisterOptionsObject::OverlapPreventionLayerMask() const {
    // Outside a running game the mask is worked out on each call, so edited layers show at once.
    if (m_OverlapPreventionLayerMask != 0 && platform::IsPlaying()) return m_OverlapPreventionLayerMask;

    // The bits are toggled, so a layer that is both ground and water comes back.
    int mask = platform::kDefaultRayLayers;
    if (GroundCheck == GroundCheckType::RAYCAST && !m_GroundLayer.Layers().empty()) mask ^= GroundLayerMask();
    mask ^= WaterLayerMask();
    // Joined last, so obstacles survive the toggling: 0b0111 with ground 0b0001 becomes 0b0110,
    // and an obstacle mask of 0b0001 makes it 0b0111 again.
    if (ObstacleCheck != ObstacleCheckType::NONE && !m_ObstacleLayer.Layers().empty()) mask |= ObstacleLayerMask();
    m_OverlapPreventionLayerMask = mask;
    return mask;
}

}  // namespace Vorn::World::inline Objects
