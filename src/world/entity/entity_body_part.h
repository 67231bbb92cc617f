#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// How a body part takes damage.
class EntityBodyPartObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<EntityBodyPartObject>& type);

    EntityBodyPartObject() = default;
    explicit EntityBodyPartObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}

    float DamageMultiplier = 1;
    float DamageMultiplierMaximum = 100;
    bool UseDamageTransfer = true;

    /// Only a part that hangs below another object has anyone to pass damage to.
    bool DamageTransferRequired() const { return UseDamageTransfer && OwnerComponent() && Owner()->Parent(); }
};

}  // namespace Vorn::World::inline Objects
