/*
 * Shows what goes with a shot: a flash object that is switched on for a moment, and a shell that
 * is spawned and pushed out. The flash needs Start at the shot and Update in the frames after it,
 * which compares the game time with the stored start and switches the object off. The shell needs
 * Start alone.
 */
#include "creatures/core/weapons/shot_effects.h"

#include "framework/world_manager.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

constexpr float kMuzzleFlashDuration = 0.02f;  ///< Seconds.

}  // namespace

void RangedWeaponMuzzleFlashObject::Describe(platform::Type<RangedWeaponMuzzleFlashObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(MuzzleFlash), FIELD(MuzzleFlashScaleMaximum), FIELD(m_MuzzleFlashScale));
}

void RangedWeaponMuzzleFlashObject::Copy(const RangedWeaponMuzzleFlashObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    MuzzleFlash = source->MuzzleFlash;
}

void RangedWeaponMuzzleFlashObject::SetMuzzleFlashScale(float scale) {
    m_MuzzleFlashScale = scale;
    if (MuzzleFlash) MuzzleFlash->GetTransform().SetLocalScale(Vec3::One() * scale);
}

void RangedWeaponMuzzleFlashObject::Start() {
    // Another shot during a flash sets the time anew and so prolongs it.
    m_FlashStartTime = platform::GameTime();
    if (MuzzleFlash) MuzzleFlash->SetActive(true);
}

void RangedWeaponMuzzleFlashObject::Update() {
    if (!MuzzleFlash || !MuzzleFlash->IsActive()) return;
    // Checked once a frame, so the flash lasts somewhat longer than the constant: with frames of
    // 0.016 s it is still lit after one (0.016) and goes out after two (0.032).
    if (platform::GameTime() - m_FlashStartTime > kMuzzleFlashDuration) MuzzleFlash->SetActive(false);
}

void RangedWeaponRecoilObject::Describe(platform::Type<RangedWeaponRecoilObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(RecoilObject));
}

void RangedWeaponShellObject::Describe(platform::Type<RangedWeaponShellObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(SpawnPoint), FIELD(ReferenceShell), FIELD(EjectionSpeed), FIELD(EjectionSpeedMaximum));
}

void RangedWeaponShellObject::Start() {
    if (!ReferenceShell || !SpawnPoint) return;
    const Transform& port = SpawnPoint->GetTransform();
    const SceneObject* shell = WorldManager::Spawn(ReferenceShell, port.Position(), port.Rotation());
    if (!shell) return;
    // The push is a force, so a heavier shell leaves more slowly. Without a rigid body the shell
    // is spawned all the same and gets no push.
    if (auto* body = shell->GetComponent<platform::RigidBody>()) body->AddForce(port.Forward() * EjectionSpeed);
}

}  // namespace Vorn::Creatures::inline Objects
