#pragma once

#include <optional>
#include <vector>

#include "creatures/core/register/reference_data.h"

namespace Vorn::Creatures::inline Objects {

using ObjectList = std::vector<SceneObject*>;

/// The live members of one kind of entity, and the pool that parks, reuses and spawns them.
class ReferenceGroupObject : public ReferenceDataObject {
public:
    using MemberList = std::vector<Ref<SceneObject>>;

    ReferenceGroupObject() = default;
    explicit ReferenceGroupObject(SceneObject* reference) : ReferenceDataObject(reference) {}

    /// Gives the sender's group, the sender and the message. Parked members stay subscribed.
    Event<ReferenceGroupObject*, SceneObject*, const BroadcastMessageDataObject*> OnGroupMessage;
    void Message(SceneObject* sender, const BroadcastMessageDataObject* message) { Message(this, sender, message); }
    void Message(ReferenceGroupObject* group, SceneObject* sender, const BroadcastMessageDataObject* message) const;

    // Membership. An entry reads null for a while after its object was destroyed from outside.

    const MemberList& ActiveObjects() const { return m_ActiveObjects; }
    /// The parked ones, oldest first.
    const MemberList& SuspendedObjects() const { return m_SuspendedObjects; }
    MemberList& LocalObjects() { return m_LocalObjects; }
    int ActiveObjectsCount() const { return static_cast<int>(m_ActiveObjects.size()); }
    int SuspendedObjectsCount() const { return static_cast<int>(m_SuspendedObjects.size()); }
    bool IsRegistered(const SceneObject* object) const;
    bool IsSuspended(const SceneObject* object) const;

    /// Also moves the object to the group's parent, or to the scene's root when there is none.
    bool Register(SceneObject* object);
    bool Deregister(SceneObject* object);
    /// The same, even while the group is disabled.
    bool Release(const SceneObject& object);
    /// Parks the object at the world's origin, or destroys it.
    bool Remove(SceneObject* object);
    void DestroyItem(SceneObject* object);
    void DestroyItems();

    bool AttachToTransform(SceneObject* object, Transform* parent, bool use_transform_position = true);
    bool DetachFromTransform(SceneObject* object);

    bool Break() const { return m_Break; }
    /// Switches the present members' entities off or on. Switching one on revives it.
    void SetBreak(bool on_break);

    // Finders. For those with a sender a range of 0 is unlimited; a member at exactly the range is outside it.

    SceneObject* GetRandomObject();
    /// `allow_child` admits the sender and its descendants.
    SceneObject* GetNearestActiveObjectInRange(const SceneObject* sender, float range, bool allow_child) const;
    std::optional<ObjectList> GetActiveObjectsInRange(const SceneObject* sender, float range, bool allow_child) const;
    /// Leaves out whatever stands at `origin` itself.
    ObjectList GetActiveObjectsInRange(const Vec3& origin, float range) const;

    // The members' parent.

    Transform* UpdateGroupParent();
    Transform* GetCustomGroupParentTransform() const;
    Transform* GetHierarchyGroupTransform() const;
    bool CustomGroupParentIsValidAndActive() const;

    // Spawning.

    bool SpawnCyclesValid() const;
    bool CoexistingObjectsValid();
    bool SpawningIsAvailable();
    bool SpawningLocalPlayerIsAvailable() const;
    bool InitialSpawningIsAvailable() { return SpawningIsAvailable() && UseInitialSpawn && !m_InitialSpawnComplete; }
    /// Marked in the first later frame in which the pool has room.
    bool InitialSpawnComplete() const { return m_InitialSpawnComplete; }
    /// Seconds; 0 until the first is drawn.
    float RespawnInterval() const { return m_SpawnInterval; }

    /// How far above the ground a member's pivot is.
    float BaseOffset() const;
    /// During play they are chosen once.
    const SettingsList<SpawnPointObject>& ValidSpawnPoints() const;
    Vec3 GetSpawnPosition() const;

    /// Fills the pool.
    void TryInitialSpawn();
    /// Once a frame, after the initial spawn.
    void TryToSpawn();
    // Neither looks at the caps or counts a spawn cycle.
    SceneObject* ActivateSuspendedObject(const Vec3& position, const Quat& rotation);
    SceneObject* InstantiateNewObject(const Vec3& position, const Quat& rotation);

private:
    void Subscribe(MessageObject& listener);
    void Unsubscribe(const MessageObject& listener);
    void MoveToGroupParent(SceneObject& object);
    void DropDestroyedMembers();

    bool PoolIsOpen() const;
    void RunSpawnTimer();
    float DrawSpawnInterval() const { return platform::Rng().Range(MinSpawnInterval, MaxSpawnInterval); }
    SceneObject* Spawn();
    SceneObject* SpawnLocalPlayer();
    SceneObject* CopyReference(const Vec3& position, const Quat& rotation) const;
    /// Makes a copy of the reference object into a live member.
    void Admit(SceneObject& object);

    MemberList m_LocalObjects;
    MemberList m_ActiveObjects;
    MemberList m_SuspendedObjects;
    std::vector<Ref<MessageObject>> m_Listeners;
    mutable std::optional<SettingsList<SpawnPointObject>> m_ValidSpawnPoints;
    bool m_InitialSpawnComplete = false;
    bool m_Break = false;
    float m_SpawnTimer = 0;
    float m_SpawnInterval = 0;
    Ref<Transform> m_GroupParentTransform;
};

/// The groups of one entity type.
class ReferenceGroupCategory : public VornDataObject {
public:
    EntityClassType Type = EntityClassType::Undefined;
    SettingsList<ReferenceGroupObject> ReferenceGroupObjects;
};

}  // namespace Vorn::Creatures::inline Objects
