#include "world/effects/explosive.h"

#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void ExplosiveDataObject::Describe(platform::Type<ExplosiveDataObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(DetonateOnContact), FIELD(DetonateOnCountdown), FIELD(DetonateOnDestroyed));
}

void ExplosiveDataObject::Copy(const ExplosiveDataObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    DetonateOnContact = source->DetonateOnContact;
    DetonateOnDestroyed = source->DetonateOnDestroyed;
}

}  // namespace Vorn::World::inline Objects
