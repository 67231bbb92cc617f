#include "game/play/register_types.h"

#include "game/play/cross_hair.h"
#include "game/play/fx_bullet.h"
#include "game/play/kit/register_types.h"
#include "game/play/set_weapon_stats.h"
#include "game/play/sniper_script.h"
#include "game/play/touch_input.h"
#include "game/play/weapon_stats.h"
#include "platform/scene/type_registry.h"

void RegisterPlayTypes(platform::TypeRegistry& registry) {
    RegisterKitTypes(registry);
    registry.Add<WeaponStats, SetWeaponStats, rk_FXBullet_modified, CrossHair, SniperScript, VeskTouchInput>();
}
