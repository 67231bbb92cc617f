/*
 * Picks scene objects by tag, name or closeness, and measures how two objects stand to each other.
 * The name lookups share one validated query, whose list the random or the nearest pick then
 * narrows to a single object. The relation class builds in layers: validity needs both positions,
 * heading needs validity, and distance and direction need the heading. Its results sit in mutable
 * members, so even const calls write to the object.
 */
#include "framework/tools/object_tools.h"

#include "framework/tools/system_tools.h"

namespace Vorn::World::inline Utilities {
namespace ObjectTools {
namespace {

SceneObject* PickAnyOf(const std::vector<SceneObject*>& objects) {
    // The index stays in bounds only because the integer `Range` leaves out its upper end.
    return objects.empty() ? nullptr : objects[platform::Rng().Range(0, static_cast<int>(objects.size()))];
}

}  // namespace

SceneObject* GetRandomObjectByTag(std::string_view tag) {
    return SystemTools::IsValid(tag) ? PickAnyOf(platform::FindObjectsWithTag(tag)) : nullptr;
}

std::optional<std::vector<SceneObject*>> GetObjectsByName(std::string_view name) {
    if (!SystemTools::IsValid(name)) return std::nullopt;
    return platform::FindObjectsNamed(name);
}

SceneObject* GetRandomObjectByName(std::string_view name) {
    const auto objects = GetObjectsByName(name);
    if (!objects) return nullptr;
    return objects->empty() ? platform::FindObject(name) : PickAnyOf(*objects);
}

SceneObject* GetNearestObjectByName(std::string_view name, const Vec3& position, float distance) {
    const auto objects = GetObjectsByName(name);
    return objects ? GetNearestObject(*objects, position, distance) : nullptr;
}

SceneObject* GetNearestObject(std::span<SceneObject* const> objects, const Vec3& position, float distance) {
    SceneObject* nearest = nullptr;
    float limit = distance == 0 ? platform::kInfinity : distance;
    for (SceneObject* object : objects) {
        if (!object || !object->IsActive()) continue;
        const Vec3 place = object->GetTransform().Position();
        const float apart = Distance(place, position);
        // The limit shrinks to each accepted distance, so the first of equals wins: with a limit
        // of 5, objects at 4, 2 and 2 give the second.
        if (place == position || apart >= limit) continue;
        nearest = object;
        limit = apart;
    }
    return nearest;
}

}  // namespace ObjectTools

ObjectRelations::ObjectRelations(SceneObject* origin, SceneObject* target) : Origin(origin), Target(target) {
    GetHeading();
    GetDistance();
    GetDirection();
}

Vec3 ObjectRelations::GetOriginPosition() const {
    return m_OriginPosition = Origin ? Origin->GetTransform().Position() : Vec3::Zero();
}

Vec3 ObjectRelations::GetTargetPosition() const {
    return m_TargetPosition = Target ? Target->GetTransform().Position() : Vec3::Zero();
}

bool ObjectRelations::IsValid() const {
    const Vec3 origin = GetOriginPosition();
    const Vec3 target = GetTargetPosition();
    return origin != Vec3::Zero() && target != Vec3::Zero() && origin != target;
}

Vec3 ObjectRelations::GetHeading() const {
    // `IsValid` must run first: it measures both positions afresh, so the remembered ones read
    // here are current.
    return m_Heading = IsValid() ? TargetPosition() - OriginPosition() : Vec3::Zero();
}

float ObjectRelations::GetDistance() const { return m_Distance = IsValid() ? GetHeading().Length() : 0; }

Vec3 ObjectRelations::GetDirection() const {
    // `IsValid` rules out equal positions and with them a zero divisor; heading (3, 0, 4) has
    // length 5 and gives (0.6, 0, 0.8).
    return m_Direction = IsValid() ? GetHeading() / GetDistance() : Vec3::Zero();
}

bool ObjectRelations::InRange(float distance) const {
    return IsValid() && GetHeading().LengthSquared() < distance * distance;
}

}  // namespace Vorn::World::inline Utilities
