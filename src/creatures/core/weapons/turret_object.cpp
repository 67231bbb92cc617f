/*
 * Finds a target, turns the mount towards it and reports when the aim is good enough. Update is
 * the frame's entry: it lets Scan choose or keep the target, then aims at it or, without one,
 * returns to the park pose, and plays the moving sound to match. The aiming and parking steps
 * share two flags, moving and focused, which are valid until the next Update. The park pose is
 * expected to be taken before the parts first turn.
 */
#include "creatures/core/weapons/turret_object.h"

#include "framework/tools/math_tools.h"
#include "framework/tools/system_tools.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

/// How far above both ends the line of sight runs, and above a target without a collider the turret aims.
constexpr float kTurretSightHeight = 1;

constexpr int kPitchComponent = 0;
constexpr int kYawComponent = 1;

Vec3 TurretAimPoint(const Transform& target) {
    const auto* collider = target.Object().GetComponent<platform::Collider>();
    // The length of the whole extents vector, not just its height: extents of 0.3, 0.9 and 0.3
    // give about 0.99 above the target's position.
    const float height = collider ? collider->WorldBounds().Extents.Length() : kTurretSightHeight;
    return target.Position() + Vec3::Up() * height;
}

Vec3 SingleEulerAngle(int component, float angle) {
    Vec3 angles;
    angles[component] = angle;
    return angles;
}

/// Degrees between the axis' local Euler angles and the wanted ones, each taken the short way round.
float AxisDeviation(const Transform& axis, const Vec3& wanted) {
    using platform::DeltaAngle;
    const Vec3 angles = axis.LocalEulerAngles();
    // The short way matters at the wrap: from 350 to 10 degrees counts as 20, not 340. Deviations
    // of 3 and 4 degrees on two angles give 5 together.
    return Vec3(DeltaAngle(angles.x, wanted.x), DeltaAngle(angles.y, wanted.y), DeltaAngle(angles.z, wanted.z))
        .Length();
}

/// Also levels the axis about the other two.
void TurnAxis(Transform& axis, int component, float angle, float share) {
    const float turned = platform::LerpAngle(axis.LocalEulerAngles()[component], angle, share);
    axis.SetLocalEulerAngles(SingleEulerAngle(component, turned));
}

}  // namespace

void TurretObject::Describe(platform::Type<TurretObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(ScanRange), FIELD(ScanRangeMaximum), FIELD(ScanInterval), FIELD(ScanIntervalMaximum),
                FIELD(m_Layers));
    type.Fields(FIELD(PivotType), FIELD(PivotPoint), FIELD(PivotYawAxis), FIELD(PivotPitchAxis), FIELD(RotationSpeed),
                FIELD(RotationSpeedMaximum), FIELD(MaxAngularDeviation), FIELD(m_MovingSound));
    type.Fields(FIELD(UseParkPosition), FIELD(DefaultPivotRotation), FIELD(DefaultPivotYawRotation),
                FIELD(DefaultPivotPitchRotation));
}

void TurretObject::Copy(const TurretObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    ScanRange = source->ScanRange;
    ScanRangeMaximum = source->ScanRangeMaximum;
    SetLayers(&source->Layers());
}

void TurretObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    MovingSound().Init(component);
}

void TurretObject::ForceActiveTarget(SceneObject* target) {
    // A null target changes nothing; ResetActiveTarget is the way to let go.
    if (!target) return;
    m_ActiveTarget = &target->GetTransform();
    m_IsForced = true;
}

void TurretObject::ResetActiveTarget() {
    m_ActiveTarget = nullptr;
    m_IsForced = false;
}

void TurretObject::TakeParkPose() {
    // The pivot's pose is kept in world space, so it does not follow a carrier that turns later,
    // while the two axes are kept relative to their parents. A missing part gets a neutral value.
    DefaultPivotRotation = PivotPoint ? PivotPoint->Rotation() : Quat::Identity();
    DefaultPivotYawRotation = PivotYawAxis ? PivotYawAxis->LocalEulerAngles().y : 0;
    DefaultPivotPitchRotation = PivotPitchAxis ? PivotPitchAxis->LocalEulerAngles().x : 0;
}

bool TurretObject::Update() {
    if (!Owner()) return false;
    Scan();

    // Cleared first, so a frame with nothing to aim at or park answers false and silences the
    // sound.
    m_IsMoving = m_IsFocused = false;
    if (m_ActiveTarget) {
        AimAt(TurretAimPoint(*m_ActiveTarget));
    } else if (UseParkPosition) {
        Park();
    }

    if (m_IsMoving) {
        MovingSound().Play();
    } else {
        MovingSound().Stop();
    }
    return m_IsFocused;
}

void TurretObject::Scan() {
    // A forced target that has been destroyed reads as null here, which lets the scans resume.
    if (!m_ActiveTarget) m_IsForced = false;
    if (m_IsForced) return;

    m_ScanIntervalTimer += platform::FrameTime();
    // The time must exceed the interval: at 0.5 s with frames of 0.2 s, the third frame (0.6)
    // scans. The timer then restarts from zero, without the 0.1 left over.
    if (!Owner() || m_ScanIntervalTimer <= ScanInterval) return;
    m_ScanIntervalTimer = 0;
    // Also replaces the target with null when nothing is found. Between scans a target is kept
    // even if it has left the range or gone behind cover.
    m_ActiveTarget = FindTarget();
}

Transform* TurretObject::FindTarget() const {
    const SceneObject& turret = *Owner();
    for (const platform::Collider* each : OverlapSphere(OwnerTransform()->Position(), ScanRange, Layers().Mask())) {
        // Asked both ways: the first test drops the turret's own colliders, the second those of an
        // object it is mounted on.
        const bool is_own_part_or_carrier = each->Object().IsWithin(turret) || turret.IsWithin(each->Object());
        if (!is_own_part_or_carrier && IsInSight(*each)) return &each->GetTransform();
    }
    return nullptr;
}

bool TurretObject::IsInSight(const platform::Collider& candidate) const {
    const Vec3 lift = Vec3::Up() * kTurretSightHeight;
    // The line starts at the turret, whose own colliders could block it. They must be on again
    // before any return.
    SystemTools::EnableColliders(OwnerTransform(), false);
    const auto hit = Linecast(OwnerTransform()->Position() + lift, candidate.GetTransform().Position() + lift);
    SystemTools::EnableColliders(OwnerTransform(), true);
    // An unobstructed line counts as sight, since at this height it may pass over a low target. A
    // hit on any object under the candidate's root counts too.
    return !hit || hit->Object()->IsWithin(candidate.Object().Root());
}

void TurretObject::Park() {
    if (PivotType == MountingPivotType::PivotalPoint) {
        if (PivotPoint) m_IsMoving = TurnTowards(*PivotPoint, DefaultPivotRotation) > MaxAngularDeviation;
        return;
    }
    if (PivotYawAxis) ParkAxis(*PivotYawAxis, kYawComponent, DefaultPivotYawRotation);
    if (PivotPitchAxis) ParkAxis(*PivotPitchAxis, kPitchComponent, DefaultPivotPitchRotation);
}

void TurretObject::ParkAxis(Transform& axis, int component, float angle) {
    const Vec3 parked = SingleEulerAngle(component, angle);
    // Once close enough, the axis snaps to the exact pose, so it comes to rest instead of creeping
    // on.
    if (AxisDeviation(axis, parked) <= MaxAngularDeviation) return axis.SetLocalEulerAngles(parked);
    TurnAxis(axis, component, angle, TurnShare());
    m_IsMoving = true;
}

void TurretObject::AimAt(const Vec3& point) {
    if (PivotType == MountingPivotType::PivotalPoint) {
        if (PivotPoint) AimPivot(point);
        return;
    }
    // Yaw must go first: AimPitch combines its own result with the focus flag that AimYaw sets,
    // and in the other order AimYaw would overwrite it.
    if (PivotYawAxis) AimYaw(point);
    if (PivotPitchAxis) AimPitch(point);
}

void TurretObject::AimPivot(const Vec3& point) {
    m_IsFocused = TurnTowards(*PivotPoint, Quat::LookRotation(point - PivotPoint->Position())) < MaxAngularDeviation;
    m_IsMoving = !m_IsFocused;
}

void TurretObject::AimYaw(const Vec3& point) {
    // Without the height the part stays upright: an offset of (3, 5, 4) becomes the heading (3, 0,
    // 4).
    const Vec3 heading = (point - PivotYawAxis->Position()).WithY(0);
    m_IsFocused = TurnTowards(*PivotYawAxis, Quat::LookRotation(heading)) <= MaxAngularDeviation;
    m_IsMoving = !m_IsFocused;
}

// Only keeps an aim that the yaw axis has found.
void TurretObject::AimPitch(const Vec3& point) {
    const Vec3 from_point = PivotPitchAxis->Position() - point;
    const float pitch =
        MathTools::NormalizeAngle(Angle(from_point, from_point.WithY(0)) * platform::Sign(from_point.y) + 360);
    TurnAxis(*PivotPitchAxis, kPitchComponent, pitch, TurnShare());
    m_IsFocused = m_IsFocused && AxisDeviation(*PivotPitchAxis, {pitch, 0, 0}) <= MaxAngularDeviation;
    // Replaces the answer of AimYaw, so the mount counts as moving while either axis is still off.
    m_IsMoving = !m_IsFocused;
}

// Turns by a share of what remains, so the part slows down as it closes in. With 40 degrees left,
// speed 2 and a frame of 0.02 s, the share is 0.04: it turns 1.6 degrees and answers 38.4.
float TurretObject::TurnTowards(Transform& part, const Quat& rotation) const {
    part.SetRotation(Slerp(part.Rotation(), rotation, TurnShare()));
    return Angle(part.Rotation(), rotation);
}

float TurretObject::TurnShare() const { return RotationSpeed * platform::FrameTime(); }

}  // namespace Vorn::Creatures::inline Objects
