#pragma once

#include <string>

#include "framework/enum_types.h"
#include "framework/forward.h"

namespace Vorn::World::inline Objects {

/// Which effect is shown and where on its owner: what timed and direct effects share.
class EffectPlacement {
public:
    Ref<SceneObject> ReferenceObject;  ///< The template.
    Vec3 Offset;                       ///< Along the mount point's axes, in world units.
    Quat Rotation;                     ///< Relative to the mount point.
    RandomOffsetType OffsetType = RandomOffsetType::EXACT;
    float OffsetRadius = 0;
    float OffsetRadiusMaximum = 15;
    std::string MountPointName;  ///< A child of the owner; the owner itself when blank or not found.

protected:
    /// Defined in describe_placement.h.
    template <class Effect>
    static void DescribePlacement(platform::Type<Effect>& type);

    void CopyPlacement(const EffectPlacement& source);
    Transform& FindMountPoint(SceneObject& owner);
    Vec3 DrawPosition(const Transform& mount_point) const;
    /// Names and turns a new instance.
    void Align(SceneObject& instance, const Transform& mount_point) const;

private:
    Vec3 DrawOffset() const;

    Ref<Transform> m_MountPointTransform;
};

}  // namespace Vorn::World::inline Objects
