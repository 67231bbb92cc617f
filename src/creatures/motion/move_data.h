#pragma once

#include <string>

#include "creatures/motion/move_parts.h"
#include "world/avoidance/move_info.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {

enum class MoveType { DEFAULT, CUSTOM, ESCAPE, AVOID, ORBIT, DETOUR, RANDOM };
/// What a moving creature faces: its move position, the target's offset position, move position or centre, a fixed
/// point, or whatever it faces already.
enum class ViewingDirectionType { DEFAULT, OFFSET, MOVE, CENTER, POSITION, NONE };
enum class VelocityType { DEFAULT, ADVANCED };

}  // namespace EnumTypes

inline namespace Objects {

/// Where older scene data kept a move's speeds. `MoveDataObject` moves some of them over when it has been read.
struct MoveVelocityContainer {
    static void Describe(platform::Type<MoveVelocityContainer>& type);

    VelocityType Type = VelocityType::DEFAULT;
    Vec3 Velocity;
    Vec3 VelocityMaximum;
    float AngularVelocity = 0;
    float AngularVelocityMaximum = 0;
    bool AngularVelocityAuto = false;
    Vec3 Angular;
    Vec3 AngularMaximum;
    bool UseNegativeVelocity = false;
    float VelocityMinVariance = 0;
    float VelocityMaxVariance = 0;
    bool UseTargetVelocity = false;
    bool UseAdvancedVelocity = false;
    bool UseAdvancedAngularVelocity = false;
    float Inertia = 0;
    bool UseAutoDrift = false;
    float DriftMultiplier = 0;
    float VelocityMultiplier = 0;
    float VelocityMultiplierUpdateTimer = 0;
    float VelocityMultiplierUpdateInterval = 0;
};

/// How a behaviour rule moves the creature. Unless it is `Enabled`, the rule stands still.
class MoveDataObject : public VornDataObject {
public:
    static void Describe(platform::Type<MoveDataObject>& type);

    MoveDataObject() = default;
    explicit MoveDataObject(const MoveDataObject* source) { Copy(source); }

    MoveType Type = MoveType::DEFAULT;
    ViewingDirectionType ViewingDirection = ViewingDirectionType::DEFAULT;
    Vec3 ViewingDirectionPosition;
    float StoppingDistance = 2;  ///< From the end of a leg or a detour point; the target has its own.
    float StoppingDistanceMaximum = 10;
    float SegmentLength = 0;  ///< Of one leg of the way; 0 goes the whole way at once.
    float SegmentLengthMaximum = 100;
    float SegmentVariance = 0;  ///< A share of the length.
    float DeviationLength = 0;
    float DeviationLengthMaximum = 100;
    float DeviationVariance = 0;  ///< A share of the length.
    bool IgnoreLevelDifference = true;
    std::string NextBehaviourModeKey;  ///< Has no effect.
    MoveVelocityContainer Velocity;    ///< Obsolete.

    using VornDataObject::Copy;
    /// Leaves `StoppingDistanceMaximum`, `Info` and the obsolete `Velocity`.
    void Copy(const MoveDataObject* move);
    /// Takes only the stopping, level, segment and deviation settings.
    void CopyDefault(const MoveDataObject* move);

    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize();
    virtual void SetType(MoveType type) { Type = type; }
    void OnAfterRead() override { OnAfterDeserialize(); }

    MoveMotionObject& Motion() const { return m_Motion; }
    MoveAltitudeObject& Altitude() const { return m_Altitude; }
    MoveDetourObject& Detour() const { return m_Detour; }
    MoveOrbitObject& Orbit() const { return m_Orbit; }
    MoveEscapeObject& Escape() const { return m_Escape; }
    MoveAvoidObject& Avoid() const { return m_Avoid; }
    MoveInfoObject& Info() const { return *m_Info; }
    void SetMotion(const MoveMotionObject* motion) { m_Motion.Copy(motion); }
    void SetAltitude(const MoveAltitudeObject* altitude) { m_Altitude.Copy(altitude); }
    void SetDetour(const MoveDetourObject* detour) { m_Detour.Copy(detour); }
    void SetOrbit(const MoveOrbitObject* orbit) { m_Orbit.Copy(orbit); }
    void SetEscape(const MoveEscapeObject* escape) { m_Escape.Copy(escape); }
    void SetAvoid(const MoveAvoidObject* avoid) { m_Avoid.Copy(avoid); }
    void SetInfo(const MoveInfoObject* info) { Info().Copy(info); }

    /// Drawn anew on every call.
    float GetMoveSegmentLength() const;
    float MoveSegmentLengthMax() const { return SegmentLength + SegmentSpread(); }
    float MoveSegmentLengthMin() const { return SegmentLength - SegmentSpread(); }
    /// How far to the right a leg ends: drawn to either side when there is a variance, else `DeviationLength`.
    float GetMoveDeviationVariance() const;

private:
    float SegmentSpread() const { return SegmentVariance > 0 ? SegmentVariance * SegmentLength : 0; }
    void CopyWay(const MoveDataObject& move);

    // Held in place: the move step copies them all in every frame.
    mutable MoveMotionObject m_Motion;
    mutable MoveAltitudeObject m_Altitude;
    mutable MoveDetourObject m_Detour;
    mutable MoveOrbitObject m_Orbit;
    mutable MoveEscapeObject m_Escape;
    mutable MoveAvoidObject m_Avoid;
    Lazy<MoveInfoObject> m_Info;
};

}  // namespace Objects
}  // namespace Vorn::Creatures
