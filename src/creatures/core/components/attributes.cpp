/*
 * Lists the fields of the smell and target components for the platform, and ties target settings
 * to the object that carries them.
 */
#include "creatures/core/components/attributes.h"

#include "creatures/behaviour/targets/target.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Attributes {

void VornCreatureOdourAttribute::Describe(platform::Type<VornCreatureOdourAttribute>& type) {
    type.Extends<VornCreatureAttribute>();
    type.Fields(FIELD(Odour), FIELD(OdourIntensity), FIELD(OdourIntensityMax), FIELD(OdourRange), FIELD(OdourRangeMax));
}

void VornCreatureTargetAttribute::Describe(platform::Type<VornCreatureTargetAttribute>& type) {
    type.Extends<VornCreatureAttribute>();
    type.Fields(FIELD(m_Target));
}

TargetObject& VornCreatureTargetAttribute::Target() const {
    // Checked on each access, so settings without an object get this one and an object set earlier
    // is kept.
    if (!m_Target->TargetGameObject()) m_Target->OverrideTargetGameObject(&Object());
    return *m_Target;
}

}  // namespace Vorn::Creatures::inline Attributes
