/*
 * Connects behaviour events to two barrels, a laser and a flashlight, and picks what a shot is
 * aimed at. The parts are bound to this component in `OnStart`, and the laser and both barrels are
 * then driven from `OnFrame`. Each fire command asks `GetTargetTransform` for a target, which
 * depends on who holds the weapon. Creature holders get a random part of their target, and the
 * rest is decided by a ray.
 */
#include "creatures/core/weapons/ranged_weapon.h"

#include <vector>

#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/core/components/player.h"
#include "creatures/core/components/pointer_ray.h"
#include "creatures/core/weapons/aim_ray.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures {
namespace {

/// The transform of one of the active `Part`s on or below the body.
template <class Part>
Transform* DrawPartToShootAt(const SceneObject& body) {
    const std::vector<Part*> parts = body.GetComponentsInChildren<Part>();
    // An empty list would leave nothing to index; null tells the caller to try the next kind of
    // part.
    if (parts.empty()) return nullptr;
    // Relies on the integer `Range` leaving out its upper bound: with 3 parts, the index is 0, 1
    // or 2.
    return &parts[platform::Rng().Range(0, static_cast<int>(parts.size()))]->GetTransform();
}

Transform* DrawSpotToShootAt(const TargetObject* target) {
    const SceneObject* body = target ? target->TargetGameObject() : nullptr;
    if (!body) return nullptr;
    // Entities come before colliders, and the target's own transform is the last resort. A single
    // entity on the body is thus enough to keep its colliders out of the draw.
    if (Transform* entity = DrawPartToShootAt<VornWorldEntity>(*body)) return entity;
    if (Transform* collider = DrawPartToShootAt<platform::Collider>(*body)) return collider;
    return target->TargetTransform();
}

}  // namespace

void VornCreatureRangedWeapon::Describe(platform::Type<VornCreatureRangedWeapon>& type) {
    type.Extends<VornCreatureWeapon>();
    type.Fields(FIELD(m_Weapon), FIELD(m_SecondaryWeapon), FIELD(m_Laser), FIELD(m_Flashlight), FIELD(FireOnEnabled));
    type.Methods(METHOD(RangedWeaponAutomatic), METHOD(RangedWeaponFire), METHOD(RangedWeaponFireBurst),
                 METHOD(RangedWeaponStop), METHOD(RangedWeaponFireOneShot), METHOD(RangedWeaponDamage));
    type.Methods(METHOD(RangedWeaponSecondaryAutomatic), METHOD(RangedWeaponSecondaryFire),
                 METHOD(RangedWeaponSecondaryFireBurst), METHOD(RangedWeaponSecondaryStop),
                 METHOD(RangedWeaponSecondaryFireOneShot));
    type.Methods(METHOD(RangedWeaponLaserOn), METHOD(RangedWeaponLaserOff), METHOD(RangedWeaponLaserToggle));
    type.Methods(METHOD(RangedWeaponFlashlightOn), METHOD(RangedWeaponFlashlightOff),
                 METHOD(RangedWeaponFlashlightToggle));
}

void VornCreatureRangedWeapon::OnRegisterBehaviourEvents() {
    VornCreatureWeapon::OnRegisterBehaviourEvents();

    // The parameter type has to agree with the argument of the method of the same name, here a
    // `bool`.
    RegisterBehaviourEvent("RangedWeaponAutomatic", BehaviourEventParameterType::Boolean);
    RegisterBehaviourEvent("RangedWeaponFire");
    RegisterBehaviourEvent("RangedWeaponFireBurst", BehaviourEventParameterType::Integer);
    RegisterBehaviourEvent("RangedWeaponStop");
    RegisterBehaviourEvent("RangedWeaponFireOneShot");
    RegisterBehaviourEvent("RangedWeaponDamage", BehaviourEventParameterType::Float);

    RegisterBehaviourEvent("RangedWeaponSecondaryAutomatic", BehaviourEventParameterType::Boolean);
    RegisterBehaviourEvent("RangedWeaponSecondaryFire");
    RegisterBehaviourEvent("RangedWeaponSecondaryFireBurst", BehaviourEventParameterType::Integer);
    RegisterBehaviourEvent("RangedWeaponSecondaryStop");
    RegisterBehaviourEvent("RangedWeaponSecondaryFireOneShot");

    // `Enabled` is read only at registration: a laser or flashlight enabled later does not gain
    // its events by that.
    if (Laser().Enabled) {
        RegisterBehaviourEvent("RangedWeaponLaserOn");
        RegisterBehaviourEvent("RangedWeaponLaserOff");
        RegisterBehaviourEvent("RangedWeaponLaserToggle");
    }
    if (Flashlight().Enabled) {
        RegisterBehaviourEvent("RangedWeaponFlashlightOn");
        RegisterBehaviourEvent("RangedWeaponFlashlightOff");
        RegisterBehaviourEvent("RangedWeaponFlashlightToggle");
    }
}

void VornCreatureRangedWeapon::OnStart() {
    VornCreatureWeapon::OnStart();
    Weapon().Init(this);
    SecondaryWeapon().Init(this);
    Laser().Init(this);
    Flashlight().Init(this);
}

void VornCreatureRangedWeapon::OnEnable() {
    // Happens at each enabling, not just the first, and picks a target like any other fire
    // command.
    if (FireOnEnabled) RangedWeaponFire();
}

void VornCreatureRangedWeapon::OnFrame() {
    VornCreatureWeapon::OnFrame();
    // Cleared after the base step and before the barrels update, so a value set during the
    // previous frame lasts until here.
    m_IsShooting = false;
    Laser().RenderLaser();
    Weapon().Update();
    SecondaryWeapon().Update();
}

VornCreatureControl* VornCreatureRangedWeapon::CreatureControl() const {
    // Only a successful search is kept, so a weapon that is picked up later still finds its
    // holder.
    if (!m_CreatureControl) m_CreatureControl = Object().GetComponentInParents<VornCreatureControl>();
    return m_CreatureControl;
}

VornCreaturePlayer* VornCreatureRangedWeapon::Player() const {
    if (!m_Player) m_Player = Object().GetComponentInParents<VornCreaturePlayer>();
    return m_Player;
}

Transform* VornCreatureRangedWeapon::GetTargetTransform() {
    // A creature holder settles the matter: if it has no target the result is null, and no ray is
    // cast instead. The spot is drawn at each call, so two commands in one frame may aim at
    // different parts.
    if (const VornCreatureControl* holder = CreatureControl())
        return DrawSpotToShootAt(holder->Creature().ActiveTarget());
    // The pointer's ray is used only for a player; a weapon without a holder looks along its own
    // forward direction. A ray that meets nothing gives null.
    const auto hit = Player() ? CastPointerRay() : CastAimRay(GetTransform());
    return hit ? hit->GetTransform() : nullptr;
}

}  // namespace Vorn::Creatures
