/*
 * Sets up, copies and resets the motion settings of a creature, and derives the layer mask and the
 * gravity that its movement uses. The parts, such as deadlock, avoidance and layers, live inside
 * this object, and Copy writes into them rather than replacing them, so references handed out
 * earlier stay valid. The overlap mask is worked out from the layer settings on first use, so
 * those have to be in place before that.
 */
#include "creatures/motion/locomotion_data.h"

#include "platform/physics/physics.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void LocomotionDataObject::Describe(platform::Type<LocomotionDataObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(
        FIELD(DefaultBody), FIELD(DefaultMove), FIELD(m_Deadlock), FIELD(m_OverlapPrevention), FIELD(m_GroundAvoidance),
        FIELD(m_ObstacleAvoidance), FIELD(MotionControl), FIELD(UseNavMeshSamplePosition), FIELD(UseInternalGravity),
        FIELD(UseWorldGravity), FIELD(IgnoreRootMotion), FIELD(m_Gravity), FIELD(FallVelocityMax),
        FIELD(FallVelocityMaximum), FIELD(GravityInterpolator), FIELD(CustomGroundLevel), FIELD(GroundLevelVariance),
        FIELD(VerticalRaycastOffset), FIELD(VerticalRaycastOffsetMaximum), FIELD(GroundCheck), FIELD(m_GroundLayer),
        FIELD(WaterCheck), FIELD(m_WaterLayer), FIELD(ObstacleCheck), FIELD(m_ObstacleLayer));
}

void LocomotionDataObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    OverlapPrevention().Init(component);
    ObstacleAvoidance().Init(component);
}

void LocomotionDataObject::ResetSteering() {
    OverlapPrevention().Reset();
    GroundAvoidance().Reset();
    ObstacleAvoidance().Reset();
}

void LocomotionDataObject::Copy(const LocomotionDataObject* source) {
    // Copying from itself is a no-op, so no part is ever asked to copy itself.
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    DefaultBody.Copy(&source->DefaultBody);
    CurrentBody().Copy(&source->CurrentBody());
    DefaultMove.Copy(&source->DefaultMove);
    CurrentMove().Copy(&source->CurrentMove());
    SetDeadlock(&source->Deadlock());
    SetOverlapPrevention(&source->OverlapPrevention());
    SetGroundAvoidance(&source->GroundAvoidance());
    SetObstacleAvoidance(&source->ObstacleAvoidance());
    SetGroundLayer(&source->GroundLayer());
    SetWaterLayer(&source->WaterLayer());
    SetObstacleLayer(&source->ObstacleLayer());

    MotionControl = source->MotionControl;
    UseNavMeshSamplePosition = source->UseNavMeshSamplePosition;
    UseInternalGravity = source->UseInternalGravity;
    UseWorldGravity = source->UseWorldGravity;
    // This takes the gravity in effect, not the stored number. A source that uses the world's
    // gravity with y at -9.81 hands over 9.81, whatever its own m_Gravity holds.
    m_Gravity = source->Gravity();
    FallVelocityMax = source->FallVelocityMax;
    FallVelocityMaximum = source->FallVelocityMaximum;
    GroundCheck = source->GroundCheck;
    WaterCheck = source->WaterCheck;
    ObstacleCheck = source->ObstacleCheck;
    CustomGroundLevel = source->CustomGroundLevel;
    GroundLevelVariance = source->GroundLevelVariance;
    VerticalRaycastOffset = source->VerticalRaycastOffset;
    VerticalRaycastOffsetMaximum = source->VerticalRaycastOffsetMaximum;
}

platform::LayerMask LocomotionDataObject::OverlapPreventionLayerMask() const {
    // A mask that comes out as 0 looks the same as one not yet worked out, so it is computed again
    // at each call.
    if (m_OverlapPreventionLayerMask != 0) return m_OverlapPreventionLayerMask;

    // Toggled, not cleared: a layer that is both ground and water stays in.
    int mask = platform::kDefaultRayLayers;
    // Starting from bits 1111, ground 1100 leaves 0011, and water 0100 then gives 0111: the shared
    // layer is back. Toggling also adds a layer that the starting mask lacks.
    if (GroundCheck == GroundCheckType::RAYCAST && !GroundLayer().Layers().empty()) mask ^= GroundLayerMask();
    mask ^= WaterLayerMask();
    // Obstacles are added last, so a layer that the toggles took out is put back if it is also an
    // obstacle layer.
    if (ObstacleCheck != ObstacleCheckType::NONE && !ObstacleLayer().Layers().empty()) mask |= ObstacleLayerMask();
    return m_OverlapPreventionLayerMask = mask;
}

// The world's gravity points down with a negative y, while m_Gravity is a positive strength; the
// minus sign brings both to the same form.
float LocomotionDataObject::Gravity() const { return UseWorldGravity ? -platform::Gravity().y : m_Gravity; }

}  // namespace Vorn::Creatures::inline Objects
