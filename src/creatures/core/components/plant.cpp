/*
 * Describes the plant to the platform as an organism with an inventory field of its own.
 */
#include "creatures/core/components/plant.h"

#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void VornCreaturePlant::Describe(platform::Type<VornCreaturePlant>& type) {
    type.Extends<VornCreatureOrganism>();
    type.Fields(FIELD(m_Inventory));
}

}  // namespace Vorn::Creatures
