#pragma once

#include <string>

#include "creatures/forward.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// The behaviour modes that a target asks of its creature. A key of only white space counts as none.
class TargetBehaviourObject : public VornObject {
public:
    static void Describe(platform::Type<TargetBehaviourObject>& type);

    TargetBehaviourObject() = default;
    explicit TargetBehaviourObject(const TargetBehaviourObject* source) { Copy(source); }

    bool Foldout = false;                ///< For an inspector only.
    bool UseAdvancedBehaviour = false;   ///< Asks for the second key at the move position.
    bool UseSelectiveBehaviour = false;  ///< Always asks for the first key.
    std::string BehaviourModeKey;
    std::string BehaviourModeKeyReached;

    void Copy(const TargetBehaviourObject* source);
    /// Leaves only `BehaviourModeKey` in effect.
    void SetDefault() { UseAdvancedBehaviour = UseSelectiveBehaviour = false; }

    bool IsStandard() const;
    bool IsAdvanced() const;
    bool IsSelective() const { return UseSelectiveBehaviour; }
    /// Asks for nothing, so the creature chooses.
    bool UseDefault() const;

    std::string BehaviourTitle() const;
    std::string BehaviourTitleSuffix() const;
};

}  // namespace Vorn::Creatures::inline Objects
