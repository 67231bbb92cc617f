/*
 * Registers a move's settings with the scene data, copies them between moves, and draws the random
 * segment and deviation lengths. Copying comes in two sizes: `Copy` takes nearly the whole move,
 * `CopyDefault` little more than the way settings, and both go through `CopyWay`. After an object
 * has been read, `OnAfterDeserialize` brings speeds from the obsolete `Velocity` container into
 * `m_Motion`. It clears what it moves, so a second pass finds nothing left to migrate.
 */
#include "creatures/motion/move_data.h"

#include "framework/debug.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

/// Moves an obsolete value that is set into its new place. NaN does not count as set.
bool MigrateSpeed(float& obsolete, float& current) {
    // Comparisons with NaN are false, so the negated test turns NaN away together with 0. A speed
    // of -3 passes and is moved with its sign.
    if (!(std::abs(obsolete) > 0)) return false;
    current = std::exchange(obsolete, 0);
    return true;
}

bool MigrateSpeed(Vec3& obsolete, Vec3& current) {
    // One NaN component makes the squared length NaN, so such a vector stays behind as a whole.
    if (obsolete == Vec3::Zero() || std::isnan(obsolete.LengthSquared())) return false;
    current = std::exchange(obsolete, Vec3::Zero());
    return true;
}

}  // namespace

void MoveVelocityContainer::Describe(platform::Type<MoveVelocityContainer>& type) {
    type.Fields(FIELD(Type), FIELD(Velocity), FIELD(VelocityMaximum), FIELD(AngularVelocity),
                FIELD(AngularVelocityMaximum), FIELD(AngularVelocityAuto), FIELD(Angular), FIELD(AngularMaximum),
                FIELD(UseNegativeVelocity), FIELD(VelocityMinVariance), FIELD(VelocityMaxVariance),
                FIELD(UseTargetVelocity), FIELD(UseAdvancedVelocity), FIELD(UseAdvancedAngularVelocity), FIELD(Inertia),
                FIELD(UseAutoDrift), FIELD(DriftMultiplier), FIELD(VelocityMultiplier),
                FIELD(VelocityMultiplierUpdateTimer), FIELD(VelocityMultiplierUpdateInterval));
}

void MoveDataObject::Describe(platform::Type<MoveDataObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(Type), FIELD(m_Altitude), FIELD(m_Info), FIELD(m_Detour), FIELD(m_Orbit), FIELD(m_Escape),
                FIELD(m_Avoid), FIELD(m_Motion), FIELD(Velocity), FIELD(ViewingDirection),
                FIELD(ViewingDirectionPosition), FIELD(StoppingDistance), FIELD(StoppingDistanceMaximum),
                FIELD(SegmentLength), FIELD(SegmentLengthMaximum), FIELD(SegmentVariance), FIELD(DeviationLength),
                FIELD(DeviationLengthMaximum), FIELD(DeviationVariance), FIELD(IgnoreLevelDifference),
                FIELD(NextBehaviourModeKey));
}

void MoveDataObject::Copy(const MoveDataObject* move) {
    if (!move || move == this) return;
    VornDataObject::Copy(move);
    // `SetType` is virtual, but while the copying constructor of this class runs, the call reaches
    // this class's version and not an override.
    SetType(move->Type);
    SetAltitude(&move->m_Altitude);
    SetDetour(&move->m_Detour);
    SetOrbit(&move->m_Orbit);
    SetEscape(&move->m_Escape);
    SetAvoid(&move->m_Avoid);
    SetMotion(&move->m_Motion);
    ViewingDirection = move->ViewingDirection;
    ViewingDirectionPosition = move->ViewingDirectionPosition;
    NextBehaviourModeKey = move->NextBehaviourModeKey;
    CopyWay(*move);
}

// `MoveObject::AdoptRule` calls this right after `Copy` for a move of type `DEFAULT`. The
// default's way settings then replace the rule's, while speeds, parts and viewing direction stay
// the rule's.
void MoveDataObject::CopyDefault(const MoveDataObject* move) {
    if (!move) return;
    StoppingDistanceMaximum = move->StoppingDistanceMaximum;
    CopyWay(*move);
}

void MoveDataObject::CopyWay(const MoveDataObject& move) {
    StoppingDistance = move.StoppingDistance;
    IgnoreLevelDifference = move.IgnoreLevelDifference;
    SegmentLength = move.SegmentLength;
    SegmentLengthMaximum = move.SegmentLengthMaximum;
    SegmentVariance = move.SegmentVariance;
    DeviationLength = move.DeviationLength;
    DeviationLengthMaximum = move.DeviationLengthMaximum;
    DeviationVariance = move.DeviationVariance;
}

void MoveDataObject::OnAfterDeserialize() {
    // The exchange resets the type as it tests it, so the flag is not forced on again by a later
    // pass.
    if (std::exchange(Velocity.Type, VelocityType::DEFAULT) == VelocityType::ADVANCED) {
        m_Motion.UseAdvancedVelocity = true;
        VornDebug::LogInfo("Copy obsolete 'Velocity.Type' to 'Motion.UseAdvancedVelocity = true'!");
    }
    if (MigrateSpeed(Velocity.Velocity, m_Motion.Velocity))
        VornDebug::LogInfo("Copy obsolete 'Velocity' to 'Motion.Velocity'!");
    // The whole vector has to go first, because the single yaw value below then replaces only `y`.
    // With `Angular` (1, 2, 3) and `AngularVelocity` 5 the result is (1, 5, 3); in the other order
    // the 5 would be lost.
    MigrateSpeed(Velocity.Angular, m_Motion.AngularVelocity);
    if (MigrateSpeed(Velocity.AngularMaximum, m_Motion.AngularVelocityMaximum)) {
        VornDebug::LogInfo("Copy obsolete 'AngularMaximum' to 'Motion.AngularMaximum.y'!");
    }
    MigrateSpeed(Velocity.AngularVelocity, m_Motion.AngularVelocity.y);
    if (MigrateSpeed(Velocity.AngularVelocityMaximum, m_Motion.AngularVelocityMaximum.y)) {
        VornDebug::LogInfo("Copy obsolete 'AngularVelocityMaximum' to 'Motion.AngularMaximum.y'!");
    }
}

float MoveDataObject::GetMoveSegmentLength() const {
    // A length of 10 with a variance of 0.2 gives between 8 and 12. Without a variance or a length
    // no random number is drawn.
    if (!(SegmentVariance > 0 && SegmentLength > 0)) return SegmentLength;
    return SegmentLength + SegmentLength * platform::Rng().Range(-SegmentVariance, SegmentVariance);
}

float MoveDataObject::GetMoveDeviationVariance() const {
    // Here the draw scales the length instead of adding to it: 10 with a variance of 0.2 gives
    // between -2 and 2, whereas without a variance it is the full 10.
    if (!(DeviationVariance > 0 && DeviationLength > 0)) return DeviationLength;
    return DeviationLength * platform::Rng().Range(-DeviationVariance, DeviationVariance);
}

}  // namespace Vorn::Creatures::inline Objects
