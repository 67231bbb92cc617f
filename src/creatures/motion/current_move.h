#pragma once

#include "creatures/forward.h"
#include "creatures/motion/move_data.h"

namespace Vorn::Creatures::inline Objects {

/// The live copy of the active rule's move. Its orbit state lasts for as long as every frame's move is an orbit.
class CurrentMoveDataObject : public MoveDataObject {
public:
    static constexpr float kOrbitStep = 10;

    CurrentMoveDataObject() = default;
    explicit CurrentMoveDataObject(const CurrentMoveDataObject* source) { Copy(source); }

    float OrbitRadius = 0;            ///< 0 until an orbit starts.
    float OrbitAngle = 0;             ///< Degrees.
    float OrbitDegrees = kOrbitStep;  ///< Per frame; the sign is the direction.

    void SetType(MoveType type) override;

    bool HasOrbit() const { return Type == MoveType::ORBIT; }
    bool OrbitComplete() const { return m_OrbitComplete; }
    void SetOrbitComplete(bool complete) { m_OrbitComplete = complete; }

    /// Keeps the x of `current_velocity`.
    Vec3 GetVelocity(const VornCreatureControl* control, Vec3 current_velocity) const;
    float GetYawSpeed(const VornCreatureControl* control) const;

private:
    bool m_OrbitComplete = false;
};

}  // namespace Vorn::Creatures::inline Objects
