/*
 * Registers the placement fields for whichever effect class calls it, as a template because the
 * descriptor is typed by that class.
 */
#pragma once

#include "platform/scene/describe.h"
#include "world/effects/effect_placement.h"

namespace Vorn::World::inline Objects {

template <class Effect>
void EffectPlacement::DescribePlacement(platform::Type<Effect>& type) {
    type.Fields(FIELD(ReferenceObject), FIELD(Offset), FIELD(Rotation), FIELD(OffsetType), FIELD(OffsetRadius),
                FIELD(OffsetRadiusMaximum), FIELD(MountPointName));
}

}  // namespace Vorn::World::inline Objects
