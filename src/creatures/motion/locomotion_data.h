#pragma once

// A creature's motion is one object, built up in five layers:
//   LocomotionDataObject   the settings
//   LocomotionInfoObject   the live state, and what others ask of it
//   LocomotionMovesObject  jumping, gliding and crossing obstacles
//   LocomotionObject       move positions, the ground and the body's tilt
//   MoveObject             the step of each frame, and its drivers

#include "creatures/motion/body_data.h"
#include "creatures/motion/current_move.h"
#include "creatures/motion/deadlock.h"
#include "world/avoidance/ground_avoidance.h"
#include "world/avoidance/obstacle_avoidance.h"
#include "world/avoidance/overlap_prevention.h"
#include "world/layer_object.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {

/// What moves the creature. Whenever that is missing or switched off, the move step places the transform itself.
enum class MotionControlType { INTERNAL, NAVMESHAGENT, RIGIDBODY, CHARACTERCONTROLLER, CUSTOM };

}  // namespace EnumTypes

inline namespace Objects {

/// The settings of a creature's motion.
class LocomotionDataObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<LocomotionDataObject>& type);

    LocomotionDataObject() = default;
    explicit LocomotionDataObject(VornWorldBehaviour* owner) { LocomotionDataObject::Init(owner); }
    explicit LocomotionDataObject(const LocomotionDataObject* source) : VornOwnerObject(source) { Copy(source); }

    MotionControlType MotionControl = MotionControlType::INTERNAL;
    bool UseNavMeshSamplePosition = false;  ///< A move position off the mesh gives way to one near the target.
    bool UseInternalGravity = true;
    bool UseWorldGravity = true;
    bool IgnoreRootMotion = true;
    float FallVelocityMax = 250;  ///< Units per frame.
    float FallVelocityMaximum = 300;
    float GravityInterpolator = 0.5f;
    float CustomGroundLevel = 0;
    float GroundLevelVariance = 0.5f;  ///< Up to this far above the ground counts as on it.
    float VerticalRaycastOffset = 0.5f;
    float VerticalRaycastOffsetMaximum = 50;  ///< How much higher a second ground ray starts.
    GroundCheckType GroundCheck = GroundCheckType::NONE;
    WaterCheckType WaterCheck = WaterCheckType::DEFAULT;
    ObstacleCheckType ObstacleCheck = ObstacleCheckType::NONE;
    BodyDataObject DefaultBody;  ///< For rules whose body is of the kind DEFAULT.
    MoveDataObject DefaultMove;  ///< For rules whose move is of the kind DEFAULT.

    void Init(VornWorldBehaviour* component) override;
    /// Drops the detours and the pose to fall back on, which are no good to a creature that starts anew elsewhere.
    void ResetSteering();
    using VornOwnerObject::Copy;
    /// Leaves `IgnoreRootMotion`, `GravityInterpolator` and the owner.
    void Copy(const LocomotionDataObject* source);

    // The active rule's, as of the last step.
    BodyDataObject& CurrentBody() const { return m_CurrentBody; }
    CurrentMoveDataObject& CurrentMove() const { return m_CurrentMove; }

    MoveDeadlockObject& Deadlock() const { return m_Deadlock; }
    OverlapPreventionObject& OverlapPrevention() const { return m_OverlapPrevention; }
    GroundAvoidanceObject& GroundAvoidance() const { return *m_GroundAvoidance; }
    ObstacleAvoidanceObject& ObstacleAvoidance() const { return m_ObstacleAvoidance; }
    LayerObject& GroundLayer() const { return *m_GroundLayer; }
    LayerObject& WaterLayer() const { return m_WaterLayer; }
    LayerObject& ObstacleLayer() const { return *m_ObstacleLayer; }
    void SetDeadlock(const MoveDeadlockObject* deadlock) { Deadlock().Copy(deadlock); }
    void SetOverlapPrevention(const OverlapPreventionObject* prevention) { OverlapPrevention().Copy(prevention); }
    void SetGroundAvoidance(const GroundAvoidanceObject* avoidance) { GroundAvoidance().Copy(avoidance); }
    void SetObstacleAvoidance(const ObstacleAvoidanceObject* avoidance) { ObstacleAvoidance().Copy(avoidance); }
    void SetGroundLayer(const LayerObject* layers) { GroundLayer().Copy(layers); }
    void SetWaterLayer(const LayerObject* layers) { WaterLayer().Copy(layers); }
    void SetObstacleLayer(const LayerObject* layers) { ObstacleLayer().Copy(layers); }

    platform::LayerMask GroundLayerMask() const { return GroundLayer().Mask(); }
    platform::LayerMask WaterLayerMask() const { return WaterLayer().Mask(); }
    platform::LayerMask ObstacleLayerMask() const { return ObstacleLayer().Mask(); }
    /// Worked out at the first call, and kept for good.
    platform::LayerMask OverlapPreventionLayerMask() const;

    /// The world's, while `UseWorldGravity` is on.
    float Gravity() const;
    void SetGravity(float gravity) { m_Gravity = gravity; }
    float AutoVerticalRaycastOffset() const { return VerticalRaycastOffset + m_AutoVerticalRaycastOffset; }

protected:
    /// After a ground ray has found nothing. The rays never come down again.
    void RaiseGroundRays() { m_AutoVerticalRaycastOffset += 0.25f; }

private:
    float m_Gravity = 9.8f;
    float m_AutoVerticalRaycastOffset = 0;
    mutable platform::LayerMask m_OverlapPreventionLayerMask;  ///< 0 until it is worked out.

    // What every step uses is held in place.
    mutable BodyDataObject m_CurrentBody;
    mutable CurrentMoveDataObject m_CurrentMove;
    mutable MoveDeadlockObject m_Deadlock;
    mutable OverlapPreventionObject m_OverlapPrevention;
    mutable ObstacleAvoidanceObject m_ObstacleAvoidance;
    mutable LayerObject m_WaterLayer{std::string_view("Water")};
    Lazy<GroundAvoidanceObject> m_GroundAvoidance;
    Lazy<LayerObject> m_GroundLayer;
    Lazy<LayerObject> m_ObstacleLayer;
};

}  // namespace Objects
}  // namespace Vorn::Creatures
