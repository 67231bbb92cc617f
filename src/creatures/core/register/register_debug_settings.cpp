/*
 * Describes the fields of the register's gizmo settings to the platform, on top of those of the
 * base class; a new field has to be added here to be described too.
 */
#include "creatures/core/register/register_debug_settings.h"

#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void CreatureRegisterDebugObject::Describe(platform::Type<CreatureRegisterDebugObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(UseDrawSelected), FIELD(ColorReferences), FIELD(ColorClones), FIELD(ColorSpawnPoints));
    type.Fields(FIELD(ShowReferenceGizmos), FIELD(ShowCloneGizmos), FIELD(ShowSpawnPointGizmos));
    type.Fields(FIELD(ShowReferenceGizmosText), FIELD(ShowCloneGizmosText), FIELD(ShowSpawnPointGizmosText));
}

}  // namespace Vorn::Creatures::inline Objects
