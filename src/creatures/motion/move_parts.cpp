/*
 * Lists the stored fields of a move's parts and copies one part into another.
 * `MoveDataObject::Copy` runs these copies whenever a move is taken over, and a null source leaves
 * the part as it was. Besides the settings, the copies carry two random draws, the velocity
 * multiplier and the desired altitude, so a copy goes on with its source's draw instead of making
 * its own.
 */
#include "creatures/motion/move_parts.h"

#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

// `m_VelocityMultiplier` is not listed, so it is not part of the scene data and comes from
// `UpdateVelocityMultiplier` or a copy.
void MoveMotionObject::Describe(platform::Type<MoveMotionObject>& type) {
    type.Fields(FIELD(Velocity), FIELD(VelocityMaximum), FIELD(UseAutomaticAngularVelocity), FIELD(AngularVelocity),
                FIELD(AngularVelocityMaximum), FIELD(UseTargetVelocity), FIELD(UseNegativeVelocity),
                FIELD(VelocityMinVariance), FIELD(VelocityMaxVariance), FIELD(UseAdvancedVelocity),
                FIELD(UseAdvancedAngularVelocity), FIELD(Inertia), FIELD(UseAutoDrift), FIELD(DriftMultiplier),
                FIELD(VelocityMultiplierUpdateTimer), FIELD(VelocityMultiplierUpdateInterval));
}

// `MoveObject::AdoptRule` copies into the same object again and again, so a field missing here
// would keep its value from an earlier rule.
void MoveMotionObject::Copy(const MoveMotionObject* source) {
    if (!source) return;
    Velocity = source->Velocity;
    VelocityMaximum = source->VelocityMaximum;
    UseAutomaticAngularVelocity = source->UseAutomaticAngularVelocity;
    AngularVelocity = source->AngularVelocity;
    AngularVelocityMaximum = source->AngularVelocityMaximum;
    UseTargetVelocity = source->UseTargetVelocity;
    VelocityMinVariance = source->VelocityMinVariance;
    VelocityMaxVariance = source->VelocityMaxVariance;
    UseAdvancedVelocity = source->UseAdvancedVelocity;
    Inertia = source->Inertia;
    UseNegativeVelocity = source->UseNegativeVelocity;
    UseAdvancedAngularVelocity = source->UseAdvancedAngularVelocity;
    UseAutoDrift = source->UseAutoDrift;
    DriftMultiplier = source->DriftMultiplier;
    VelocityMultiplierUpdateTimer = source->VelocityMultiplierUpdateTimer;
    VelocityMultiplierUpdateInterval = source->VelocityMultiplierUpdateInterval;
    // A multiplier drawn on the copy itself lasts only until the next copy replaces it with the
    // source's.
    m_VelocityMultiplier = source->m_VelocityMultiplier;
}

// The draw is both stored and returned, so one value can serve until the next call. Variances of
// -0.1 and 0.2 give a number between the two.
float MoveMotionObject::UpdateVelocityMultiplier() {
    return m_VelocityMultiplier = platform::Rng().Range(VelocityMinVariance, VelocityMaxVariance);
}

// `m_DesiredAltitude` is not listed either: after reading, only its limits are known, and `Init`
// or a copy has to supply the altitude.
void MoveAltitudeObject::Describe(platform::Type<MoveAltitudeObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(UseAltitudeAboveGround), FIELD(UseTargetLevel), FIELD(Min), FIELD(Max), FIELD(Maximum),
                FIELD(VerticalSpeed));
}

void MoveAltitudeObject::Copy(const MoveAltitudeObject* source) {
    if (!source) return;
    VornDataObject::Copy(source);
    UseAltitudeAboveGround = source->UseAltitudeAboveGround;
    UseTargetLevel = source->UseTargetLevel;
    m_DesiredAltitude = source->m_DesiredAltitude;
    Min = source->Min;
    Max = source->Max;
    Maximum = source->Maximum;
    // Assigned only when the two differ, which spares the work when a move is copied again
    // unchanged.
    if (VerticalSpeed.Peek() != source->VerticalSpeed.Peek()) VerticalSpeed = source->VerticalSpeed;
}

// Needs `Min` and `Max` to be in place first. Each call draws again, so limits of 5 and 10 may
// give 6 now and 9 the next time.
void MoveAltitudeObject::Init() { m_DesiredAltitude = platform::Rng().Range(Min, Max); }

void MoveDetourObject::Describe(platform::Type<MoveDetourObject>& type) { type.Fields(FIELD(Position)); }

// Only the position travels. Whether the detour is done is kept by `MoveObject` in
// `m_DetourComplete`, so copying the part in every frame does not start the detour over.
void MoveDetourObject::Copy(const MoveDetourObject* source) {
    if (source) Position = source->Position;
}

void MoveOrbitObject::Describe(platform::Type<MoveOrbitObject>& type) {
    type.Fields(FIELD(Radius), FIELD(RadiusShift), FIELD(MaxDistance), FIELD(MinDistance));
}

// The four values are taken as they stand; `Radius` is not fitted to the distance limits here.
void MoveOrbitObject::Copy(const MoveOrbitObject* source) {
    if (!source) return;
    Radius = source->Radius;
    RadiusShift = source->RadiusShift;
    MaxDistance = source->MaxDistance;
    MinDistance = source->MinDistance;
}

void MoveEscapeObject::Describe(platform::Type<MoveEscapeObject>& type) {
    type.Fields(FIELD(EscapeDistance), FIELD(RandomEscapeAngle));
}

// Copies what an escape is chosen from, not the chosen position. `MoveObject` tracks that with
// `m_HasEscapePosition`, which outlasts these copies while the move stays an escape.
void MoveEscapeObject::Copy(const MoveEscapeObject* source) {
    if (!source) return;
    EscapeDistance = source->EscapeDistance;
    RandomEscapeAngle = source->RandomEscapeAngle;
}

void MoveAvoidObject::Describe(platform::Type<MoveAvoidObject>& type) { type.Fields(FIELD(AvoidDistance)); }

void MoveAvoidObject::Copy(const MoveAvoidObject* source) {
    if (source) AvoidDistance = source->AvoidDistance;
}

}  // namespace Vorn::Creatures::inline Objects
