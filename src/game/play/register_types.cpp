/*
 * Makes the component types of the game known to the scene's type registry, those of the kit as
 * well as those of the play code.
 */
#include "game/play/register_types.h"

#include "game/play/actors/boss_controller.h"
#include "game/play/actors/damage_handler_bottle.h"
#include "game/play/actors/damage_handler_survivor.h"
#include "game/play/actors/damage_handler_zombie.h"
#include "game/play/actors/zombie_controller.h"
#include "game/play/cross_hair.h"
#include "game/play/fx_bullet.h"
#include "game/play/grenades/explosion.h"
#include "game/play/grenades/grenade.h"
#include "game/play/items/add_weapons.h"
#include "game/play/kit/register_types.h"
#include "game/play/set_weapon_stats.h"
#include "game/play/sniper_script.h"
#include "game/play/staging/canvas_element_3d.h"
#include "game/play/staging/input_navigator.h"
#include "game/play/staging/look_at_n_walk.h"
#include "game/play/staging/move_player.h"
#include "game/play/staging/props.h"
#include "game/play/staging/rich_text_typer.h"
#include "game/play/staging/shakes.h"
#include "game/play/touch_input.h"
#include "game/play/weapon_stats.h"
#include "platform/scene/type_registry.h"

// A new component of the play code has to be added to one of these lists, with its header included
// above, since Add takes the types as template arguments. The grouping into several calls is only
// for reading.
void RegisterPlayTypes(platform::TypeRegistry& registry) {
    // The kit lists its own types, among them the bases that play components build on, so they are
    // not repeated below.
    RegisterKitTypes(registry);
    registry.Add<WeaponStats, SetWeaponStats, rk_FXBullet_modified, CrossHair, SniperScript, VeskTouchInput>();
    registry.Add<DamageHandler_Zombie, DamageHandler_Survivor, DamageHandler_Bottle, BreakableObject, ZombieController,
                 BossController>();
    registry.Add<AddWeapons, rk_Grenade, StickyGrenade, rk_Explosion>();
    registry.Add<RichTextTyper, Rotator, LightFlicker, Raycast_Test, InputNavigator, LookAtNWalk, CameraShake2,
                 Helicopter_Shaker, CanvasElement3D, moveplayer>();
}
