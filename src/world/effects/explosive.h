#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// When an explosive goes off. The blast itself is its impact.
class ExplosiveDataObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<ExplosiveDataObject>& type);

    ExplosiveDataObject() = default;
    explicit ExplosiveDataObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit ExplosiveDataObject(const ExplosiveDataObject* source) : VornOwnerObject(source) { Copy(source); }

    bool DetonateOnContact = true;
    bool DetonateOnCountdown = true;
    bool DetonateOnDestroyed = true;

    using VornOwnerObject::Copy;
    /// Leaves `DetonateOnCountdown`.
    void Copy(const ExplosiveDataObject* source);
};

/// What the explosive component holds.
class ExplosiveObject : public ExplosiveDataObject {
public:
    using ExplosiveDataObject::ExplosiveDataObject;
};

}  // namespace Vorn::World::inline Objects
