/*
 * Turns the settings of a spawn point into a place in the world. The constructors fill those
 * settings from an object, a target, a ring or a box; GetSpawnPosition then picks the object by
 * AccessType, draws a point around it and sets that point on the ground. Nothing of a draw is
 * stored, so a caller that needs the same place twice has to keep the result.
 */
#include "creatures/core/register/spawn_point.h"

#include <algorithm>

#include "creatures/behaviour/targets/target.h"
#include "creatures/core/register/register_facade.h"
#include "framework/tools/object_tools.h"
#include "framework/tools/position_tools.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void SpawnPointDataObject::Describe(platform::Type<SpawnPointDataObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(AccessType), FIELD(IsPrefab), FIELD(SpawnPointGameObject), FIELD(UseRandomRect),
                FIELD(RandomRect));
    type.Fields(FIELD(SpawningRangeMin), FIELD(SpawningRangeMax), FIELD(SpawningRangeMaximum));
    type.Fields(FIELD(LevelDifference), FIELD(LevelDifferenceMaximum), FIELD(LevelOffset), FIELD(LevelOffsetMaximum));
}

void SpawnPointDataObject::Copy(const SpawnPointDataObject* source) {
    if (!source) return;
    VornDataObject::Copy(source);
    AccessType = source->AccessType;
    IsPrefab = source->IsPrefab;
    LevelDifference = source->LevelDifference;
    LevelDifferenceMaximum = source->LevelDifferenceMaximum;
    SpawningRangeMin = source->SpawningRangeMin;
    SpawningRangeMax = source->SpawningRangeMax;
    SpawningRangeMaximum = source->SpawningRangeMaximum;
    SpawnPointGameObject = source->SpawnPointGameObject;
    UseRandomRect = source->UseRandomRect;
}

SpawnPointObject::SpawnPointObject(SceneObject* object) {
    Enabled = Foldout = true;
    SpawnPointGameObject = object;
}

// Takes the ring only from a target with a positive RandomRange; for others the default ring of 0
// to 5 stays in force.
SpawnPointObject::SpawnPointObject(const TargetObject& target) : SpawnPointObject(target.TargetGameObject()) {
    AccessType = target.AccessType;
    const TargetMoveObject& move = target.Move();
    if (move.RandomRange <= 0) return;
    SpawningRangeMin = move.StoppingDistance;
    SpawningRangeMax = move.RandomRange;
    SpawningRangeMaximum = move.RandomRangeMaximum;
}

SpawnPointObject::SpawnPointObject(SceneObject* object, float min, float max) : SpawnPointObject(object) {
    SpawningRangeMin = std::min(min, max);
    SpawningRangeMax = std::max(min, max);
    // Raises the bound to hold the larger radius but never lowers it: radii of 150 and 20 give a
    // ring of 20 to 150 and a bound of 150, while 10 and 5 keep the default 100.
    SpawningRangeMaximum = std::max(SpawningRangeMax, SpawningRangeMaximum);
}

SpawnPointObject::SpawnPointObject(SceneObject* object, float size_x, float size_y, float size_z)
    : SpawnPointObject(object) {
    UseRandomRect = true;
    RandomRect = {size_x, size_y, size_z};
    // The height of the box also becomes the reach of the ground search in GetSpawnPosition, in
    // place of the default 250.
    LevelDifference = size_y;
}

std::string SpawnPointObject::SpawnPointName() const {
    return SpawnPointGameObject ? SpawnPointGameObject->Name() : "";
}

std::string SpawnPointObject::SpawnPointTag() const {
    return SpawnPointGameObject ? SpawnPointGameObject->Tag() : std::string(SceneObject::kDefaultTag);
}

void SpawnPointObject::SetSpawnPointGameObjectByName(std::string_view name) {
    SpawnPointGameObject = CreatureRegister::GetReferenceGameObjectByName(name);
}

void SpawnPointObject::SetSpawnPointGameObjectByTag(std::string_view tag) {
    SpawnPointGameObject = CreatureRegister::GetReferenceGameObjectByTag(tag);
}

std::vector<SceneObject*> SpawnPointObject::GetAllSpawnPointGameObjects() const {
    if (AccessType == TargetAccessType::TAG) return platform::FindObjectsWithTag(SpawnPointTag());
    // NAME and OBJECT both end here, so even with OBJECT the list is looked up by name and is not
    // limited to the object itself.
    return ObjectTools::GetObjectsByName(SpawnPointName()).value_or(ObjectList());
}

SceneObject* SpawnPointObject::GetBestSpawnPointGameObject() const {
    switch (AccessType) {
        case TargetAccessType::NAME: return CreatureRegister::GetRandomTargetByName(SpawnPointName());
        case TargetAccessType::TAG: return CreatureRegister::GetRandomTargetByTag(SpawnPointTag());
        default: return SpawnPointGameObject;
    }
}

Vec3 SpawnPointObject::GetSpawnPosition(float base_offset) const {
    const SceneObject* object = GetBestSpawnPointGameObject();
    if (!object) return Vec3::Zero();
    const Vec3 point = DrawPointAround(object->GetTransform().Position());
    // Of the drawn point only x and z reach the result; its height merely feeds the ground search.
    // With the ground at 12, a LevelOffset of 0.5 and a base_offset of 1, the final height is
    // 13.5.
    const float ground =
        PositionTools::GetGroundLevel(point, WorldManager::GroundCheck(), WorldManager::GroundLayerMask(),
                                      PositionTools::kGroundRayLow, LevelDifference, base_offset);
    return point.WithY(ground + LevelOffset + base_offset);
}

Vec3 SpawnPointObject::DrawPointAround(const Vec3& center) const {
    // The box wins over the ring when UseRandomRect is set, whatever the radii are.
    if (UseRandomRect) return PositionTools::GetRandomRectPosition(center, RandomRect, true);
    if (SpawningRangeMax > 0) return PositionTools::GetRandomCirclePosition(center, SpawningRangeMin, SpawningRangeMax);
    return center;
}

}  // namespace Vorn::Creatures::inline Objects
