#pragma once

#include <string>
#include <string_view>

#include "creatures/core/entity_data.h"
#include "creatures/core/register/spawn_point.h"
#include "world/entity/runtime_behaviour.h"

namespace Vorn::Creatures::inline Objects {

/// What editing tools have found out about a reference object.
class ReferenceStatusObject : public VornObject {
public:
    static void Describe(platform::Type<ReferenceStatusObject>& type);

    bool HasCreatureController = false;
    bool HasCreatureAdapter = false;
    bool HasHome = false;
    bool HasMissionOutpost = false;
    bool HasMissionEscort = false;
    bool HasMissionPatrol = false;
    bool isPrefab = false;
    bool isActiveAndEnabled = false;
    bool isActiveInHierarchy = false;
};

/// The settings of one kind of entity, which a template or a scene object stands for: its reference object.
class ReferenceDataObject : public EntityDataObject {
public:
    static void Describe(platform::Type<ReferenceDataObject>& type);

    ReferenceDataObject() { Enabled = Foldout = true; }
    explicit ReferenceDataObject(SceneObject* reference) : ReferenceDataObject() { SetEntityGameObject(reference); }

    mutable Ref<SceneObject> Reference;  ///< Older form of the reference object, moved over when that is next read.
    bool GroupByTag = false;             ///< Objects with the reference's tag belong here too.

    bool PoolManagementEnabled = false;
    bool UseSoftRespawn = true;  ///< Removed members are parked for reuse.
    bool UseInitialSpawn = false;
    int InitialSpawnPriority = 0;  ///< Highest first.
    int MaxCoexistingObjects = 25;
    int MaxCoexistingObjectsMaximum = 100;

    float MinSpawnInterval = 10;  ///< Seconds.
    float MaxSpawnInterval = 60;
    float RespawnIntervalMax = 360;

    bool UseSpawnWave = false;  ///< A wave is one more than the draw.
    int SpawnWaveMin = 1;
    int SpawnWaveMax = 5;  ///< Excluded.
    int SpawnWaveMaximum = 25;

    bool UseMaxSpawnCycles = false;
    int MaxSpawnCycles = 25;  ///< Spawns in all; 0 is unlimited.
    int MaxSpawnCyclesMaximum = 100;

    bool UseRandomization = false;
    float RandomSizeMin = 0;  ///< The fraction by which a new member is larger than the reference.
    float RandomSizeMax = 0;

    bool UseGroupParent = false;
    Ref<SceneObject> CustomGroupParent;

    SceneObject* ReferenceGameObject() const;
    void SetReferenceGameObject(SceneObject* reference) { SetEntityGameObject(reference); }
    /// The reference's tag or name, whichever members are recognised by.
    std::string Key() const;
    int TotalSpawnCycles() const { return m_SpawnCycles; }

    SettingsList<SpawnPointObject>& SpawnPoints() { return m_SpawnPoints; }
    const SettingsList<SpawnPointObject>& SpawnPoints() const { return m_SpawnPoints; }
    void SetSpawnPoints(const SettingsList<SpawnPointObject>* points) { CopyList(m_SpawnPoints, points); }
    /// The window in which a spawn position must lie.
    CullingOptionsObject& CullingOptions() const { return *m_CullingOptions; }
    void SetCullingOptions(const CullingOptionsObject* options) { CullingOptions().Copy(options); }
    ReferenceStatusObject& Status() const { return *m_Status; }

    static constexpr std::string_view kCloneMark = "(Clone)";
    /// Cuts at the first clone mark, or removes them all when the name starts with one.
    static std::string CleanName(std::string_view name);

    // All false without a reference object, whose own name is compared as it stands.
    bool Compare(const SceneObject* object) const;
    bool CompareByName(std::string_view name) const;
    bool CompareByTag(std::string_view tag) const;
    bool CompareByType(EntityClassType type) const { return ReferenceGameObject() && EntityType() == type; }

protected:
    int m_SpawnCycles = 0;

private:
    SettingsList<SpawnPointObject> m_SpawnPoints;
    Lazy<CullingOptionsObject> m_CullingOptions;
    Lazy<ReferenceStatusObject> m_Status;
};

}  // namespace Vorn::Creatures::inline Objects
