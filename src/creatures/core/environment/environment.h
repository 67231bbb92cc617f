#pragma once

#include "creatures/enum_types.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// How a creature reacts to what it touches and to the ground it walks on.
class EnvironmentObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<EnvironmentObject>& type);

    EnvironmentObject() = default;
    explicit EnvironmentObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) { EnvironmentObject::Init(owner); }
    explicit EnvironmentObject(const EnvironmentObject* source) : VornOwnerObject(source) { Copy(source); }

    using VornOwnerObject::Copy;
    void Copy(const EnvironmentObject* source);
    void Init(VornWorldBehaviour* component) override;
    /// Drops all rules.
    void Reset() override;

    CollisionObject& CollisionHandler() const;
    SurfaceObject& SurfaceHandler() const;
    void SetCollisionHandler(const CollisionObject* handler);
    void SetSurfaceHandler(const SurfaceObject* handler);

private:
    Lazy<CollisionObject> m_Collision;
    Lazy<SurfaceObject> m_Surface;
};

}  // namespace Vorn::Creatures::inline Objects
