#pragma once

#include "world/audio/direct_audio_player.h"
#include "world/layer_object.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {

enum class MountingPivotType {
    PivotalPoint,  ///< One part turns freely.
    SeperateAxes,  ///< One part turns about the vertical and another tilts. Without the first it never aims.
};

}  // namespace EnumTypes

inline namespace Objects {

/// A mount that looks for a target, turns towards it, and parks when there is none.
class TurretObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<TurretObject>& type);

    TurretObject() = default;
    explicit TurretObject(VornWorldBehaviour* owner) { TurretObject::Init(owner); }
    explicit TurretObject(const TurretObject* source) { Copy(source); }

    float ScanRange = 15;
    float ScanRangeMaximum = 100;
    float ScanInterval = 0.5f;  ///< Seconds.
    float ScanIntervalMaximum = 10;

    MountingPivotType PivotType = MountingPivotType::PivotalPoint;
    Ref<Transform> PivotPoint;
    Ref<Transform> PivotYawAxis;
    Ref<Transform> PivotPitchAxis;
    float RotationSpeed = 2;  ///< Share of the remaining turn that a second would take.
    float RotationSpeedMaximum = 10;
    float MaxAngularDeviation = 2;  ///< Degrees within which a part counts as aimed, or parked.

    bool UseParkPosition = true;
    Quat DefaultPivotRotation;          ///< In the world.
    float DefaultPivotYawRotation = 0;  ///< Local degrees.
    float DefaultPivotPitchRotation = 0;

    using VornOwnerObject::Copy;
    /// Takes the info fields, the scan range and the layers only.
    void Copy(const TurretObject* source);
    void Init(VornWorldBehaviour* component) override;

    /// With none listed, nothing is found.
    LayerObject& Layers() const { return *m_Layers; }
    void SetLayers(const LayerObject* layers) { Layers().Copy(layers); }
    DirectAudioPlayerObject& MovingSound() const { return m_MovingSound.Get(OwnerComponent()); }
    void SetMovingSound(const DirectAudioDataObject* sound) { MovingSound().Copy(sound); }

    Transform* ActiveTarget() const { return m_ActiveTarget; }
    bool IsForced() const { return m_IsForced; }
    bool IsMoving() const { return m_IsMoving; }
    bool IsFocused() const { return m_IsFocused; }

    /// Suspends the scans until the target is reset or destroyed.
    void ForceActiveTarget(SceneObject* target);
    void ResetActiveTarget();
    /// Makes the present pose of the parts the one to park in.
    void TakeParkPose();

    /// When a scan is due, takes the first collider in range and in sight, which need not be the nearest.
    void Scan();
    /// Answers whether the turret is aimed.
    bool Update();

private:
    Transform* FindTarget() const;
    bool IsInSight(const platform::Collider& candidate) const;

    void Park();
    /// `component` is the index of the one Euler angle that the axis turns about.
    void ParkAxis(Transform& axis, int component, float angle);
    void AimAt(const Vec3& point);
    void AimPivot(const Vec3& point);
    void AimYaw(const Vec3& point);
    void AimPitch(const Vec3& point);
    /// Answers the degrees that are left.
    float TurnTowards(Transform& part, const Quat& rotation) const;
    float TurnShare() const;

    Lazy<LayerObject> m_Layers;
    Lazy<DirectAudioPlayerObject> m_MovingSound;
    Ref<Transform> m_ActiveTarget;
    float m_ScanIntervalTimer = 0;
    bool m_IsForced = false;
    bool m_IsMoving = false;
    bool m_IsFocused = false;
};

}  // namespace Objects
}  // namespace Vorn::Creatures
