#pragma once

#include <string>

#include "creatures/behaviour/missions/mission.h"

namespace Vorn::Creatures::inline Objects {

/// Sends a creature to a place and keeps it there.
class OutpostObject : public MissionObject {
public:
    static void Describe(platform::Type<OutpostObject>& type);

    OutpostObject() : MissionObject(TargetType::OUTPOST) {}
    explicit OutpostObject(VornWorldBehaviour* owner) : MissionObject(TargetType::OUTPOST, owner) {}
    explicit OutpostObject(const OutpostObject* source) : MissionObject(TargetType::OUTPOST, source) { Copy(source); }

    std::string BehaviourModeTravel;      ///< Outside the outpost's range.
    std::string BehaviourModeLeisure;     ///< Roaming its random range.
    std::string BehaviourModeRendezvous;  ///< At the move position.

    using MissionObject::Copy;
    void Copy(const OutpostObject* source);

    bool TargetReady() const { return IsEnabledAndReady(); }
    TargetObject* PrepareTarget(SceneObject* owner, const CreatureObject* creature);

private:
    const std::string& ModeKey(const TargetObject& outpost, const Vec3& position) const;
};

}  // namespace Vorn::Creatures::inline Objects
