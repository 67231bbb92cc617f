/*
 * Copies a rule's look settings and applies them to the owner's renderers.
 */
#include "creatures/motion/look.h"

#include "framework/tools/system_tools.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void LookDataObject::Describe(platform::Type<LookDataObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(UseInvisibility), FIELD(InvisibilityType));
}

LookDataObject::LookDataObject(const LookDataObject* source) {
    if (!source) return;
    Enabled = source->Enabled;
    UseInvisibility = source->UseInvisibility;
    InvisibilityType = source->InvisibilityType;
}

void LookObject::Adapt(const LookDataObject* look) const {
    // The flag is inverted because the call takes visibility, so an enabled look with
    // UseInvisibility off shows renderers that an earlier look had hidden.
    if (look && look->Enabled) SystemTools::EnableRenderer(OwnerTransform(), !look->UseInvisibility);
}

}  // namespace Vorn::Creatures::inline Objects
