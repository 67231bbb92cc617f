#pragma once

#include "framework/objects/settings_objects.h"

namespace platform {
class Light;
}

namespace Vorn::World::inline Objects {

/// A flickering light that can be switched on and off. While disabled it leaves the light alone.
class FireObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<FireObject>& type);

    FireObject() = default;
    explicit FireObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit FireObject(const FireObject* source) { Copy(source); }

    float IntensityMin = 1.5f;
    float IntensityMax = 3;
    Ref<platform::Light> FireLight;

    /// Without a light of its own it takes the first on or below the owner.
    void Init(VornWorldBehaviour* component) override;
    using VornOwnerObject::Copy;
    void Copy(const FireObject* source);

    bool IsActive() const;
    void SetIsActive(bool active);
    void Update();
};

}  // namespace Vorn::World::inline Objects
