/*
 * Registers the kind, name and value of an input axis as described fields.
 */
#include "world/events/axis_input.h"

#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void AxisInputData::Describe(platform::Type<AxisInputData>& type) {
    type.Fields(FIELD(Type), FIELD(Name), FIELD(Value));
}

}  // namespace Vorn::World::inline Objects
