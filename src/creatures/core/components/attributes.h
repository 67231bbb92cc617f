#pragma once

#include "creatures/forward.h"
#include "framework/components/world_behaviour.h"

namespace Vorn::Creatures::inline Attributes {

/// Base of the components that tell creatures something about a scene object.
class VornCreatureAttribute : public VornWorldAttribute {};

/// Gives its object a smell.
class VornCreatureOdourAttribute : public VornCreatureAttribute {
public:
    static void Describe(platform::Type<VornCreatureOdourAttribute>& type);

    OdourType Odour = OdourType::NONE;
    float OdourIntensity = 50;  ///< At the object.
    float OdourIntensityMax = 100;
    float OdourRange = 25;  ///< Where it has faded to nothing.
    float OdourRangeMax = 100;
};

/// Target settings that an object offers to whoever targets it.
class VornCreatureTargetAttribute : public VornCreatureAttribute {
public:
    static void Describe(platform::Type<VornCreatureTargetAttribute>& type);

    /// Bound to this object, unless it already has another.
    TargetObject& Target() const;

private:
    Lazy<TargetObject> m_Target;
};

}  // namespace Vorn::Creatures::inline Attributes
