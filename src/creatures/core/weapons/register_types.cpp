/*
 * Enters the weapon, light and tool classes in the scene's type registry.
 */
#include "creatures/core/weapons/register_types.h"

#include "creatures/core/weapons/explosive.h"
#include "creatures/core/weapons/tool.h"
#include "creatures/core/weapons/torch.h"
#include "creatures/core/weapons/turret.h"
#include "platform/scene/type_registry.h"

namespace Vorn::Creatures {

// VornCreatureWeapon, whose constructor is protected, is not listed, only classes derived from it;
// a further concrete class needs its own entry here.
void RegisterWeaponTypes(platform::TypeRegistry& registry) {
    registry.Add<VornCreatureMeleeWeapon, VornCreatureRangedWeapon, VornCreatureTurret, VornCreatureProjectile,
                 VornCreatureExplosive, VornCreatureMine>();
    registry.Add<VornCreatureFlashlight, VornCreatureTorch, VornCreatureTool>();
}

}  // namespace Vorn::Creatures
