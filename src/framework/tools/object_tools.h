#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/forward.h"

namespace Vorn::World::inline Utilities {

/// Finders among the active objects. A blank name or tag finds nothing.
namespace ObjectTools {

SceneObject* GetRandomObjectByTag(std::string_view tag);
/// No list at all for a blank name.
std::optional<std::vector<SceneObject*>> GetObjectsByName(std::string_view name);
/// When no object has the name, it is tried as a path.
SceneObject* GetRandomObjectByName(std::string_view name);
SceneObject* GetNearestObjectByName(std::string_view name, const Vec3& position, float distance);
/// The nearest that is closer than `distance` (0: unlimited) and does not stand at `position` itself.
SceneObject* GetNearestObject(std::span<SceneObject* const> objects, const Vec3& position, float distance);

}  // namespace ObjectTools

/// How two objects stand to each other. The `Get` forms measure and remember; the others answer from memory,
/// where zero means "not measured".
class ObjectRelations {
public:
    ObjectRelations() = default;
    ObjectRelations(SceneObject* origin, SceneObject* target);

    Ref<SceneObject> Origin;
    Ref<SceneObject> Target;

    Vec3 GetOriginPosition() const;
    Vec3 GetTargetPosition() const;
    Vec3 GetHeading() const;
    float GetDistance() const;
    Vec3 GetDirection() const;

    Vec3 OriginPosition() const { return m_OriginPosition == Vec3::Zero() ? GetOriginPosition() : m_OriginPosition; }
    Vec3 TargetPosition() const { return m_TargetPosition == Vec3::Zero() ? GetTargetPosition() : m_TargetPosition; }
    Vec3 Heading() const { return m_Heading == Vec3::Zero() ? GetHeading() : m_Heading; }
    float Distance() const { return m_Distance == 0 ? GetDistance() : m_Distance; }
    Vec3 Direction() const { return m_Direction == Vec3::Zero() ? GetDirection() : m_Direction; }

    /// The two stand apart, and neither at the world's origin.
    bool IsValid() const;
    bool InRange(float distance) const;

private:
    mutable Vec3 m_OriginPosition;
    mutable Vec3 m_TargetPosition;
    mutable Vec3 m_Heading;
    mutable float m_Distance = 0;
    mutable Vec3 m_Direction;
};

}  // namespace Vorn::World::inline Utilities
