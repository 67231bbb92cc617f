/*
 * Bundles the missions of one creature, each kept in a lazy holder and reached through an
 * accessor. The setters copy into the part held here instead of replacing it, so a reference
 * handed out earlier still refers to the part in use.
 */
#pragma once

#include "creatures/behaviour/missions/escort.h"
#include "creatures/behaviour/missions/outpost.h"
#include "creatures/behaviour/missions/patrol.h"

namespace Vorn::Creatures::inline Objects {

/// The standing tasks of one creature.
class MissionsObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<MissionsObject>& type);

    MissionsObject() = default;
    explicit MissionsObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit MissionsObject(const MissionsObject* source) : VornOwnerObject(source) { Copy(source); }

    using VornOwnerObject::Copy;
    void Copy(const MissionsObject* source);

    // Const covers only the holder: a caller may change the part through the reference. `Copy`
    // needs the accessors to be const, since it reads the parts of a const source.
    OutpostObject& Outpost() const { return OwnPart(m_Outpost); }
    EscortObject& Escort() const { return OwnPart(m_Escort); }
    PatrolObject& Patrol() const { return OwnPart(m_Patrol); }
    // Null leaves the outpost as it is, because its `Copy` returns at once.
    void SetOutpost(const OutpostObject* outpost) { Outpost().Copy(outpost); }
    void SetEscort(const EscortObject* escort) { Escort().Copy(escort); }
    void SetPatrol(const PatrolObject* patrol) { Patrol().Copy(patrol); }

    ScoutObject& Scout() const { return *m_Scout; }
    FormationObject& Formation() const { return *m_Formation; }
    HordeObject& Horde() const { return *m_Horde; }

private:
    Lazy<OutpostObject> m_Outpost;
    Lazy<EscortObject> m_Escort;
    Lazy<PatrolObject> m_Patrol;
    Lazy<ScoutObject> m_Scout;
    Lazy<FormationObject> m_Formation;
    Lazy<HordeObject> m_Horde;
};

}  // namespace Vorn::Creatures::inline Objects
