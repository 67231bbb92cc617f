#pragma once

#include "creatures/core/components/creature_entity.h"
#include "creatures/core/inventory/inventory.h"
#include "world/events/input_events.h"

namespace Vorn::Creatures {

inline namespace Objects {

/// The camera that takes over when a player is gone.
class PlayerObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<PlayerObject>& type);

    PlayerObject() = default;
    explicit PlayerObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit PlayerObject(const PlayerObject* source) : VornOwnerObject(source) { Copy(source); }

    bool UseDeathCamera = true;
    Ref<SceneObject> DeathCameraReference;  ///< Its template; the player's own camera when there is none.
    Ref<SceneObject> DeathCamera;

    using VornOwnerObject::Copy;
    void Copy(const PlayerObject* source);
};

}  // namespace Objects

/// The player, as creatures know it. It is removed when its durability is used up.
class VornCreaturePlayer : public VornCreatureOrganism {
public:
    static void Describe(platform::Type<VornCreaturePlayer>& type);

    EntityClassType EntityType() const override { return EntityClassType::Player; }

    PlayerObject& Player() const { return m_Player.Get(AsOwner()); }
    PlayerInventoryObject& Inventory() const { return m_Inventory.Get(AsOwner()); }
    InputEventsObject& Events() const { return m_Events.Get(AsOwner()); }
    void SetPlayer(const PlayerObject* player) { Player().Copy(player); }
    void SetInventory(const PlayerInventoryObject* inventory) { Inventory().Copy(inventory); }
    void SetEvents(const InputEventsObject* events) { Events().Copy(events); }

    void Suicide();
    /// The item under the pointer.
    void PickupItem();
    void DropItem(int index) { Inventory().Drop(index); }

protected:
    void OnRegisterBehaviourEvents() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void ShowDeathCamera();

    Lazy<PlayerObject> m_Player;
    Lazy<PlayerInventoryObject> m_Inventory;
    Lazy<InputEventsObject> m_Events;
};

}  // namespace Vorn::Creatures
