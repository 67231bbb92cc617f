/*
 * Lists the light's data fields, where Kind and Tint appear as Type and Color.
 */
#include "platform/render/light.h"

#include "platform/scene/describe.h"

namespace platform {

void Light::Describe(Type<Light>& type) {
    type.Fields(FIELD_AS("Type", Kind), FIELD_AS("Color", Tint), FIELD(Intensity), FIELD(Range), FIELD(SpotAngle));
}

}  // namespace platform
