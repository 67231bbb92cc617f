#include "world/entity/entity_body_part.h"

#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void EntityBodyPartObject::Describe(platform::Type<EntityBodyPartObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(DamageMultiplier), FIELD(DamageMultiplierMaximum), FIELD(UseDamageTransfer));
}

}  // namespace Vorn::World::inline Objects
