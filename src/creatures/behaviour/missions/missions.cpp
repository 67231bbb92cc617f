/*
 * Lists a creature's outpost, escort and patrol as its stored fields, and copies them one by one
 * through each part's own `Copy`; scout, formation and horde are neither listed nor copied.
 */
#include "creatures/behaviour/missions/missions.h"

#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void MissionsObject::Describe(platform::Type<MissionsObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_Outpost), FIELD(m_Escort), FIELD(m_Patrol));
}

void MissionsObject::Copy(const MissionsObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    SetOutpost(&source->Outpost());
    SetEscort(&source->Escort());
    SetPatrol(&source->Patrol());
}

}  // namespace Vorn::Creatures::inline Objects
