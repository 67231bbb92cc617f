/*
 * Runs a player's life: its inventory and events while it is active, its removal when durability
 * runs out, and the camera that takes over afterwards. Disabling the player shows the death
 * camera, and enabling it hides that camera again. Picking up works through the pointer, by
 * casting a ray and inserting the item it meets.
 */
#include "creatures/core/components/player.h"

#include "creatures/core/components/item.h"
#include "creatures/core/components/pointer_ray.h"
#include "framework/world_manager.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void PlayerObject::Describe(platform::Type<PlayerObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(UseDeathCamera), FIELD(DeathCameraReference), FIELD(DeathCamera));
}

void PlayerObject::Copy(const PlayerObject* source) {
    if (!source) return;
    // Null leaves everything as it was. DeathCamera is not copied, because it is the clone that
    // belongs to the source's player; this one makes its own when it needs it.
    VornInfoDataObject::Copy(source);
    UseDeathCamera = source->UseDeathCamera;
    DeathCameraReference = source->DeathCameraReference;
}

void VornCreaturePlayer::Describe(platform::Type<VornCreaturePlayer>& type) {
    type.Extends<VornCreatureOrganism>();
    type.Fields(FIELD(m_Player), FIELD(m_Inventory), FIELD(m_Events));
    type.Methods(METHOD(Suicide), METHOD(PickupItem), METHOD(DropItem));
}

void VornCreaturePlayer::OnRegisterBehaviourEvents() {
    VornCreatureOrganism::OnRegisterBehaviourEvents();
    RegisterBehaviourEvent("Suicide");
    RegisterBehaviourEvent("PickupItem");
    RegisterBehaviourEvent("DropItem", BehaviourEventParameterType::Integer);
}

void VornCreaturePlayer::OnStart() {
    VornCreatureOrganism::OnStart();
    Player().Init(this);
    Inventory().Init(this);
}

void VornCreaturePlayer::OnEnable() {
    VornCreatureOrganism::OnEnable();
    if (Player().UseDeathCamera && Player().DeathCamera) Player().DeathCamera->SetActive(false);
}

void VornCreaturePlayer::OnDisable() {
    VornCreatureOrganism::OnDisable();
    // Skipped while the application quits, so that no camera is cloned during shutdown.
    if (Player().UseDeathCamera && !ApplicationQuits()) ShowDeathCamera();
}

void VornCreaturePlayer::ShowDeathCamera() {
    // A player that is being removed is already inactive, and its camera with it.
    const auto* camera = Object().GetComponentInChildren<platform::Camera>(platform::Inactive::Include);
    if (!camera) return;

    PlayerObject& player = Player();
    // The clone is made once and used again at later deaths. If no reference is set, the player's
    // own camera serves as the model and is remembered as the reference.
    if (!player.DeathCamera) {
        if (!player.DeathCameraReference) player.DeathCameraReference = &camera->Object();
        player.DeathCamera = &platform::Clone(*player.DeathCameraReference);
        player.DeathCamera->SetName(Object().Name() + "KillCam");
    }
    // Set each time, since a clone used before still stands where the player was disabled last.
    player.DeathCamera->GetTransform().SetPose(camera->GetTransform().Position(), camera->GetTransform().Rotation());
    player.DeathCamera->SetActive(true);
}

void VornCreaturePlayer::OnFrame() {
    // The base has the same check, but its return ends only the base's step, so the events need
    // their own.
    if (IsRemoteClient()) return;
    VornCreatureOrganism::OnFrame();
    Events().Update(&Object());
}

void VornCreaturePlayer::OnAfterFrame() {
    if (IsRemoteClient()) return;
    VornCreatureOrganism::OnAfterFrame();
    // Checked after the base's step, so the velocity and the remembered pose are already up to
    // date when the player goes.
    if (DurabilityInPercent() <= 0) Suicide();
}

void VornCreaturePlayer::Suicide() { WorldManager::Remove(&Object()); }

void VornCreaturePlayer::PickupItem() {
    if (!Inventory().Enabled) return;
    const auto hit = CastPointerRay();
    // The ray may meet nothing, and an object without an item component is left where it is.
    if (hit && hit->Object()->GetComponent<VornCreatureItem>()) Inventory().Insert(hit->Object());
}

}  // namespace Vorn::Creatures
