#pragma once

#include "creatures/enum_types.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// A standing task. At each reaction it offers one candidate target, with the key of the mode that fits the moment.
class MissionObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<MissionObject>& type);

    explicit MissionObject(TargetType type, VornWorldBehaviour* owner = nullptr);
    explicit MissionObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit MissionObject(const MissionObject* source) : MissionObject(TargetType::UNDEFINED, source) {}

    bool BehaviourFoldout = true;

    using VornOwnerObject::Copy;
    void Copy(const MissionObject* source);

    /// Null only for a patrol without waypoints.
    virtual TargetObject* Target() const;
    virtual void SetTarget(const TargetObject* target);

protected:
    MissionObject(TargetType type, const MissionObject* source);

    bool IsEnabledAndReady() const;
    /// Binds the target to its nearest object. Null when the mission has nothing to offer.
    TargetObject* BindTarget(SceneObject* owner, const CreatureObject* creature) const;

private:
    Lazy<TargetObject> m_Target;
};

// Missions that offer nothing.

class ScoutObject : public MissionObject {
public:
    ScoutObject() : MissionObject(TargetType::UNDEFINED) {}
};

class FormationObject : public MissionObject {
public:
    FormationObject() : MissionObject(TargetType::UNDEFINED) {}
};

class HordeObject : public MissionObject {
public:
    HordeObject() : MissionObject(TargetType::UNDEFINED) {}
};

}  // namespace Vorn::Creatures::inline Objects
