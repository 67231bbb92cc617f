/*
 * Sorts a target's two behaviour keys into standard, advanced, selective or default use, and
 * builds the title for them. The predicates test the flags first and the keys second, and the
 * titles rest on the predicates, so a selective target has an empty title even when its keys are
 * set.
 */
#include "creatures/behaviour/targets/target_behaviour.h"

#include "framework/tools/system_tools.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void TargetBehaviourObject::Describe(platform::Type<TargetBehaviourObject>& type) {
    type.Fields(FIELD(Foldout), FIELD(UseAdvancedBehaviour), FIELD(UseSelectiveBehaviour), FIELD(BehaviourModeKey),
                FIELD(BehaviourModeKeyReached));
}

void TargetBehaviourObject::Copy(const TargetBehaviourObject* source) {
    if (!source || source == this) return;
    Foldout = source->Foldout;
    UseAdvancedBehaviour = source->UseAdvancedBehaviour;
    UseSelectiveBehaviour = source->UseSelectiveBehaviour;
    BehaviourModeKey = source->BehaviourModeKey;
    BehaviourModeKeyReached = source->BehaviourModeKeyReached;
}

bool TargetBehaviourObject::IsStandard() const {
    return !UseAdvancedBehaviour && !UseSelectiveBehaviour && SystemTools::IsValid(BehaviourModeKey);
}

// With the advanced flag set and either key missing, this, IsStandard() and UseDefault() all
// answer false, and the title is empty.
bool TargetBehaviourObject::IsAdvanced() const {
    return UseAdvancedBehaviour && !UseSelectiveBehaviour && SystemTools::IsValid(BehaviourModeKey) &&
           SystemTools::IsValid(BehaviourModeKeyReached);
}

bool TargetBehaviourObject::UseDefault() const {
    return !UseAdvancedBehaviour && !UseSelectiveBehaviour && !SystemTools::IsValid(BehaviourModeKey);
}

std::string TargetBehaviourObject::BehaviourTitle() const {
    if (IsAdvanced()) return BehaviourModeKey + "/" + BehaviourModeKeyReached;
    return IsStandard() ? BehaviourModeKey : "";
}

// The keys "WALK" and "SIT" in advanced use give " (WALK/SIT)"; an empty title gives no brackets.
std::string TargetBehaviourObject::BehaviourTitleSuffix() const {
    const std::string title(SystemTools::Trim(BehaviourTitle()));
    return title.empty() ? "" : " (" + title + ")";
}

}  // namespace Vorn::Creatures::inline Objects
