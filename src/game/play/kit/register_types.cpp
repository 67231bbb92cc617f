/*
 * Hands the kit's component types to a type registry, one Add call for each family: event
 * handlers, player, weapons, shooters, reloaders, inventory, damage and surfaces. It keeps no
 * state of its own.
 */
#include "game/play/kit/register_types.h"

#include "game/play/kit/damage/player_damage_handler.h"
#include "game/play/kit/damage/respawner.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/inventory/player_inventory.h"
#include "game/play/kit/player/fp_camera.h"
#include "game/play/kit/player/fp_controller.h"
#include "game/play/kit/player/simple_crosshair.h"
#include "game/play/kit/player/simple_hud.h"
#include "game/play/kit/surfaces/surface_manager.h"
#include "game/play/kit/weapons/bullet.h"
#include "game/play/kit/weapons/muzzle_flash.h"
#include "game/play/kit/weapons/scripted_reloaders.h"
#include "game/play/kit/weapons/weapon.h"
#include "game/play/kit/weapons/weapon_handler.h"
#include "game/play/kit/weapons/weapon_shooter.h"
#include "platform/scene/type_registry.h"

void RegisterKitTypes(platform::TypeRegistry& registry) {
    registry.Add<rk_PlayerEventHandler, rk_FPPlayerEventHandler>();
    registry.Add<rk_FPCamera, rk_FPController, rk_SimpleCrosshair, rk_SimpleHUD>();
    registry.Add<rk_Weapon, rk_FPWeapon, rk_WeaponHandler, rk_FPWeaponHandler, rk_Bullet, rk_MuzzleFlash>();
    registry.Add<rk_Shooter, rk_WeaponShooter, rk_FPWeaponShooter>();
    // rk_FPScriptedReloader cannot be created by itself, as its Steps is pure virtual, so only the
    // two subclasses that supply the steps stand here.
    registry.Add<rk_WeaponReloader, rk_FPWeaponReloader, rk_FPRifleReloader, rk_FPShotgunReloader>();
    registry.Add<rk_Inventory, rk_PlayerInventory, rk_FPInventory, rk_ItemIdentifier>();
    registry.Add<rk_DamageHandler, rk_PlayerDamageHandler, rk_FPPlayerDamageHandler, rk_Respawner>();
    // rk_SurfaceType and rk_ImpactEvent are assets, not components, and have no place in this
    // list.
    registry.Add<rk_SurfaceManager, rk_SurfaceIdentifier>();
}
