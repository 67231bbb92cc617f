#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "creatures/enum_types.h"
#include "framework/objects/timers.h"

namespace Vorn::Creatures::inline Objects {

/// The settings of a spawn point. The `Maximum` fields only bound an inspector.
class SpawnPointDataObject : public VornDataObject {
public:
    static void Describe(platform::Type<SpawnPointDataObject>& type);

    SpawnPointDataObject() = default;
    explicit SpawnPointDataObject(const SpawnPointDataObject* source) { Copy(source); }

    /// NAME and TAG choose at random among the objects that share the spawn object's.
    TargetAccessType AccessType = TargetAccessType::OBJECT;
    bool UseRandomRect = false;  ///< A box in place of the ring.
    Vec3 RandomRect = Vec3::One();
    float SpawningRangeMin = 0;
    float SpawningRangeMax = 5;  ///< 0 is the object's own position.
    float SpawningRangeMaximum = 100;
    float LevelDifference = 250;  ///< How far above the point the ground may lie.
    float LevelDifferenceMaximum = 1000;
    float LevelOffset = 0;  ///< Above the ground.
    float LevelOffsetMaximum = 10;
    bool IsPrefab = false;  ///< For an inspector only.
    Ref<SceneObject> SpawnPointGameObject;

    using VornDataObject::Copy;
    /// Leaves the size of the box and the level offset.
    void Copy(const SpawnPointDataObject* source);
};

/// Where the members of a group appear.
class SpawnPointObject : public SpawnPointDataObject {
public:
    SpawnPointObject() = default;
    explicit SpawnPointObject(const SpawnPointObject* source) : SpawnPointDataObject(source) {}
    // These four start out enabled.
    /// Around the target, in the ring in which a creature would move about it.
    explicit SpawnPointObject(const TargetObject& target);
    explicit SpawnPointObject(SceneObject* object);
    /// The two radii may come in either order.
    SpawnPointObject(SceneObject* object, float min, float max);
    SpawnPointObject(SceneObject* object, float size_x, float size_y, float size_z);

    bool IsValid() const { return SpawnPointGameObject && Enabled; }
    std::string SpawnPointName() const;
    std::string SpawnPointTag() const;
    void SetSpawnPointGameObjectByName(std::string_view name);
    void SetSpawnPointGameObjectByTag(std::string_view tag);

    std::vector<SceneObject*> GetAllSpawnPointGameObjects() const;
    SceneObject* GetBestSpawnPointGameObject() const;
    /// A new draw, `base_offset` above the ground; the world's origin when there is no object.
    Vec3 GetSpawnPosition(float base_offset) const;

private:
    Vec3 DrawPointAround(const Vec3& center) const;
};

/// The timing of a spawner.
class SpawnerObject : public VornTimerObject {
public:
    SpawnerObject() = default;
    /// Takes the timer's settings, which `Copy` does not.
    explicit SpawnerObject(const SpawnerObject* source) : VornTimerObject(source) {}
};

}  // namespace Vorn::Creatures::inline Objects
