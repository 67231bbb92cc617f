#pragma once

#include <string>

#include "creatures/behaviour/missions/mission.h"

namespace Vorn::Creatures::inline Objects {

/// Makes a creature accompany its target, the leader.
class EscortObject : public MissionObject {
public:
    static void Describe(platform::Type<EscortObject>& type);

    EscortObject() : MissionObject(TargetType::ESCORT) {}
    explicit EscortObject(VornWorldBehaviour* owner) : MissionObject(TargetType::ESCORT, owner) {}
    explicit EscortObject(const EscortObject* source) : MissionObject(TargetType::ESCORT, source) { Copy(source); }

    // The delays have no effect.
    float DelayEscort = 0;
    float DelayFollow = 0;
    float DelayStandby = 1;
    float DelayIdle = 2;
    float DurationStandby = 10;  ///< Seconds.

    std::string BehaviourModeEscort;   ///< Within the leader's range.
    std::string BehaviourModeFollow;   ///< Outside it.
    std::string BehaviourModeStandby;  ///< Arrived at a leader who stands.
    std::string BehaviourModeIdle;     ///< After the standby.

    using MissionObject::Copy;
    void Copy(const EscortObject* source);

    bool TargetReady() const { return IsEnabledAndReady(); }
    TargetObject* PrepareTarget(SceneObject* owner, const CreatureObject* creature);

private:
    const std::string& ModeKey(const TargetObject& leader, const Vec3& position, float seconds_in_mode) const;
};

}  // namespace Vorn::Creatures::inline Objects
