/*
 * Makes the component types of the creature module known to the scene's type registry in a single
 * call. The core types are added group by group, and the weapon types follow through
 * RegisterWeaponTypes. Nothing is kept here; the results land in the registry passed in.
 */
#include "creatures/core/register_types.h"

#include "creatures/core/components/attributes.h"
#include "creatures/core/components/body_part.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/core/components/door.h"
#include "creatures/core/components/plant.h"
#include "creatures/core/components/player.h"
#include "creatures/core/components/zone.h"
#include "creatures/core/debug/control_debug.h"
#include "creatures/core/debug/object_select.h"
#include "creatures/core/debug/player_ui.h"
#include "creatures/core/debug/register_debug.h"
#include "creatures/core/register/creature_register.h"
#include "creatures/core/weapons/register_types.h"
#include "platform/scene/type_registry.h"

namespace Vorn::Creatures {

void RegisterCoreTypes(platform::TypeRegistry& registry) {
    registry.Add<VornCreatureRegister, VornCreatureEntity, VornCreatureOrganism, VornCreatureControl>();
    registry.Add<VornCreatureObject, VornCreatureItem, VornCreatureBodyPart, VornCreatureDoor, VornCreaturePlant,
                 VornCreaturePlayer>();
    registry.Add<VornCreatureLocation, VornCreatureMarker, VornCreatureWaypoint, VornCreatureBreadcrumb,
                 VornCreatureMouse, VornCreatureZone, VornCreatureFireplace>();
    registry.Add<VornCreatureAttribute, VornCreatureOdourAttribute, VornCreatureTargetAttribute>();
    registry.Add<VornCreatureEntityDebug, VornCreatureControlDebug, VornCreatureRegisterDebug, VornCreatureObjectSelect,
                 VornCreaturePlayerUI>();
    // The weapon types have a list of their own, so a new weapon type is entered there, while a
    // new core component goes into one of the calls above.
    RegisterWeaponTypes(registry);
}

}  // namespace Vorn::Creatures
