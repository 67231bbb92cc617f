/*
 * Works out where on its owner an effect appears and how it is turned. FindMountPoint comes first,
 * because both DrawPosition and Align build on the transform it gives and caches.
 */
#include "world/effects/effect_placement.h"

#include "framework/tools/position_tools.h"
#include "framework/tools/system_tools.h"

namespace Vorn::World::inline Objects {

// The cached mount point is left out, since it may belong to another owner.
void EffectPlacement::CopyPlacement(const EffectPlacement& source) {
    ReferenceObject = source.ReferenceObject;
    Offset = source.Offset;
    Rotation = source.Rotation;
    OffsetType = source.OffsetType;
    OffsetRadius = source.OffsetRadius;
    MountPointName = source.MountPointName;
}

Transform& EffectPlacement::FindMountPoint(SceneObject& owner) {
    const std::string_view name = SystemTools::Trim(MountPointName);
    // The cache holds while its name matches, so changing MountPointName starts a new search. If
    // no child is found the owner is cached, and unless it bears that name itself the next call
    // searches again.
    const bool is_found = m_MountPointTransform && m_MountPointTransform->Object().Name() == name;
    if (!name.empty() && !is_found)
        m_MountPointTransform = SystemTools::FindChildByName(MountPointName, &owner.GetTransform());
    if (!m_MountPointTransform) m_MountPointTransform = &owner.GetTransform();
    return *m_MountPointTransform;
}

Vec3 EffectPlacement::DrawPosition(const Transform& mount_point) const {
    return PositionTools::FixTransformPoint(&mount_point, DrawOffset());
}

// Needs ReferenceObject to be set; both callers arrive with an instance made from it.
void EffectPlacement::Align(SceneObject& instance, const Transform& mount_point) const {
    instance.SetName(ReferenceObject->Name());
    instance.GetTransform().SetRotation(mount_point.Rotation() * Rotation);
}

Vec3 EffectPlacement::DrawOffset() const {
    if (OffsetType == RandomOffsetType::EXACT) return Offset;
    // Offset counts only for EXACT, so without a radius the effect sits on the mount point.
    if (OffsetRadius <= 0) return Vec3::Zero();

    // The height is drawn on its own, so the sphere and the hemisphere are really cylinders.
    platform::Random& random = platform::Rng();
    // The disc lies in the ground plane, its y becoming z: with a radius of 2, the point (0.5,
    // -0.5) gives x 1 and z -1.
    const Vec2 spot = random.PointInDisc() * OffsetRadius;
    switch (OffsetType) {
        case RandomOffsetType::HEMISPHERE: return {spot.x, random.Range(0.0f, OffsetRadius), spot.y};
        case RandomOffsetType::SPHERE: return {spot.x, random.Range(-OffsetRadius, OffsetRadius), spot.y};
        default: return {spot.x, 0, spot.y};
    }
}

}  // namespace Vorn::World::inline Objects
