// A reference group as a spawning pool.

#include <algorithm>

#include "creatures/core/components/creature_entity.h"
#include "creatures/core/register/reference_group.h"
#include "framework/components/world_register.h"
#include "framework/tools/position_tools.h"
#include "framework/world_manager.h"

namespace Vorn::Creatures::inline Objects {
namespace {

/// Around the reference object, for a group without spawn points.
constexpr float kFallbackSpawnRadius = 25;

// Keeps just the turn about the upright axis, so that members do not appear tilted. Dropping x and
// z shortens the quaternion, hence the normalising: (0.5, 0.5, 0.5, 0.5) becomes about (0, 0.71,
// 0, 0.71), a quarter turn.
Quat DrawSpawnHeading() {
    const Quat rotation = platform::Rng().Rotation();
    return Quat(0, rotation.y, 0, rotation.w).Normalized();
}

}  // namespace

bool ReferenceGroupObject::SpawnCyclesValid() const {
    // A MaxSpawnCycles of zero or less means no limit even with the switch on; with 3, another
    // spawn is allowed at a count of 0, 1 or 2.
    return !UseMaxSpawnCycles || MaxSpawnCycles <= 0 || m_SpawnCycles < MaxSpawnCycles;
}

bool ReferenceGroupObject::CoexistingObjectsValid() {
    // Must come before the count, or destroyed members would go on taking up places.
    DropDestroyedMembers();
    return ActiveObjectsCount() < MaxCoexistingObjects;
}

bool ReferenceGroupObject::PoolIsOpen() const {
    return Enabled && PoolManagementEnabled && ReferenceGameObject() && SpawnCyclesValid() &&
           CustomGroupParentIsValidAndActive() && NetworkSpawnerReady();
}

bool ReferenceGroupObject::SpawningIsAvailable() {
    // Player groups are turned away here and served by SpawningLocalPlayerIsAvailable, so the two
    // never hold together.
    return PoolIsOpen() && !EntityPlayer() && CoexistingObjectsValid() && IsMasterClient();
}

bool ReferenceGroupObject::SpawningLocalPlayerIsAvailable() const {
    if (!PoolIsOpen() || !EntityPlayer()) return false;
    const SceneObject* player = WorldManager::LocalPlayer();
    return !player || !player->IsActive();
}

float ReferenceGroupObject::BaseOffset() const {
    const SceneObject* reference = ReferenceGameObject();
    if (!reference) return 0;
    const VornCreatureEntity* entity = CreatureEntity();
    // A reference without a creature entity uses half its local y scale: a scale of 2 gives an
    // offset of 1.
    return entity ? entity->BaseOffset : reference->GetTransform().LocalScale().y / 2;
}

const SettingsList<SpawnPointObject>& ReferenceGroupObject::ValidSpawnPoints() const {
    // During play the list is filtered once and then reused, so a point that turns invalid later
    // stays in it as long as the cached list lives. Outside play every call rebuilds the list,
    // which ends the life of references handed out before.
    if (!m_ValidSpawnPoints || !platform::IsPlaying()) {
        std::erase_if(m_ValidSpawnPoints.emplace(SpawnPoints()),
                      [](const auto& point) { return !point || !point->IsValid(); });
    }
    return *m_ValidSpawnPoints;
}

Vec3 ReferenceGroupObject::GetSpawnPosition() const {
    if (const auto& points = ValidSpawnPoints(); !points.empty()) {
        return points[platform::Rng().Range(0, static_cast<int>(points.size()))]->GetSpawnPosition(BaseOffset());
    }
    const SceneObject* reference = ReferenceGameObject();
    if (!reference) return Vec3::Zero();
    return PositionTools::GetRandomPosition(reference->GetTransform().Position(), kFallbackSpawnRadius) +
           Vec3::Up() * BaseOffset();
}

void ReferenceGroupObject::TryInitialSpawn() {
    if (!InitialSpawningIsAvailable()) return;
    // Stops at the first null, be it from a limit reached or from a position refused by culling.
    while (Spawn()) {
    }
}

void ReferenceGroupObject::TryToSpawn() {
    if (SpawningLocalPlayerIsAvailable()) {
        UseInitialSpawn = true;
        InitialSpawnPriority = 0;
        MaxCoexistingObjects = 1;
        UseRandomization = false;
        UseSoftRespawn = true;
        SpawnLocalPlayer();
    } else if (InitialSpawningIsAvailable()) {
        m_InitialSpawnComplete = true;
    } else if (SpawningIsAvailable()) {
        RunSpawnTimer();
    }
}

void ReferenceGroupObject::RunSpawnTimer() {
    if (m_SpawnInterval == 0) m_SpawnInterval = DrawSpawnInterval();
    m_SpawnTimer += platform::FrameTime();
    if (m_SpawnTimer < m_SpawnInterval) return;

    m_SpawnTimer = 0;
    m_SpawnInterval = DrawSpawnInterval();
    const int followers = UseSpawnWave ? platform::Rng().Range(SpawnWaveMin, SpawnWaveMax) : 0;
    // One member plus its followers, so 3 followers make 4 calls. Each call checks the limits
    // again and may yield nothing; the timer has restarted all the same.
    for (int i = 0; i <= followers; ++i) Spawn();
}

SceneObject* ReferenceGroupObject::Spawn() {
    if (!SpawningIsAvailable()) return nullptr;
    const Vec3 position = GetSpawnPosition();
    if (!CullingOptions().CheckCullingConditions(position)) return nullptr;

    const Quat rotation = DrawSpawnHeading();
    SceneObject* member = ActivateSuspendedObject(position, rotation);
    if (!member) member = InstantiateNewObject(position, rotation);
    // Only a member that really appeared uses up a cycle; a refused position or a failed copy
    // costs nothing.
    if (member) ++m_SpawnCycles;
    return member;
}

SceneObject* ReferenceGroupObject::SpawnLocalPlayer() {
    const Vec3 position = GetSpawnPosition();
    const Quat rotation = DrawSpawnHeading();
    if (SceneObject* fallen = WorldManager::LocalPlayer()) {
        // Taken off the suspended list because ActivateSuspendedObject could otherwise hand out
        // the same object again.
        std::erase(m_SuspendedObjects, fallen);
        fallen->GetTransform().SetPose(position, rotation);
    } else {
        WorldManager::SetLocalPlayer(CopyReference(position, rotation));
    }

    // Read again since CopyReference may have returned null.
    SceneObject* player = WorldManager::LocalPlayer();
    if (!player) return nullptr;
    Admit(*player);
    ++m_SpawnCycles;
    return player;
}

SceneObject* ReferenceGroupObject::ActivateSuspendedObject(const Vec3& position, const Quat& rotation) {
    std::erase(m_SuspendedObjects, nullptr);
    if (m_SuspendedObjects.empty()) return nullptr;
    SceneObject* member = m_SuspendedObjects.front();
    m_SuspendedObjects.erase(m_SuspendedObjects.begin());

    member->GetTransform().SetPose(position, rotation);
    // Pose and reset come before activation, so the member wakes at its new place with its entity
    // already reset.
    if (auto* entity = member->GetComponent<VornWorldEntity>()) entity->Reset();
    member->SetActive(true);
    Register(member);
    return member;
}

SceneObject* ReferenceGroupObject::InstantiateNewObject(const Vec3& position, const Quat& rotation) {
    SceneObject* member = CopyReference(position, rotation);
    if (!member) return nullptr;
    if (UseRandomization) {
        const Vec3 scale = member->GetTransform().LocalScale();
        // One factor for all three axes keeps the proportions: a draw of 0.2 turns a scale of 2
        // into 2.4, one of -0.1 turns it into 1.8.
        member->GetTransform().SetLocalScale(scale + scale * platform::Rng().Range(RandomSizeMin, RandomSizeMax));
    }
    Admit(*member);
    return member;
}

SceneObject* ReferenceGroupObject::CopyReference(const Vec3& position, const Quat& rotation) const {
    SceneObject* reference = ReferenceGameObject();
    if (!reference) return nullptr;
    // Not through the world's facade, which would add the base offset a second time.
    VornWorldRegister* registry = VornWorldRegister::Instance();
    return registry ? registry->Instantiate(reference, position, rotation)
                    : &platform::Clone(*reference, position, rotation);
}

void ReferenceGroupObject::Admit(SceneObject& object) {
    object.SetName(Name());
    auto* entity = object.GetComponent<VornWorldEntity>();
    if (!entity || entity->UseHierarchyManagement()) MoveToGroupParent(object);
    if (entity) {
        entity->Reset();
        // Set after Reset so that Reset cannot undo it.
        entity->IsLocal = true;
    }
    object.SetActive(true);
    Register(&object);
}

}  // namespace Vorn::Creatures::inline Objects
