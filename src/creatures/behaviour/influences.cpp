/*
 * Describes, copies and ends influences, the amounts that change a creature's status. The plain
 * data object and the timed object share their amounts through a common base, so one can be copied
 * into the other.
 */
#include "creatures/behaviour/influences.h"

#include "creatures/core/components/creature_control.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

namespace {

// A template because both kinds inherit the same amounts but register them under their own type.
template <class Influence>
void DescribeInfluenceAmounts(platform::Type<Influence>& type) {
    type.Fields(FIELD(Damage), FIELD(UseDamageInPercent), FIELD(Stress), FIELD(UseStressInPercent));
    type.Fields(FIELD(Debility), FIELD(UseDebilityInPercent), FIELD(Hunger), FIELD(UseHungerInPercent));
    type.Fields(FIELD(Thirst), FIELD(UseThirstInPercent));
    type.Fields(FIELD(Aggressivity), FIELD(Anxiety), FIELD(Experience), FIELD(Nosiness));
}

}  // namespace

void InfluenceDataObject::Describe(platform::Type<InfluenceDataObject>& type) {
    type.Extends<VornDataObject>();
    DescribeInfluenceAmounts(type);
}

void InfluenceDataObject::Copy(const InfluenceDataObject* source) {
    if (!source) return;
    VornDataObject::Copy(source);
    CopyAmounts(*source);
}

void InfluenceObject::Describe(platform::Type<InfluenceObject>& type) {
    type.Extends<VornTimerObject>();
    DescribeInfluenceAmounts(type);
}

void InfluenceObject::Copy(const InfluenceObject* source) {
    if (!source) return;
    // Calls the data object's copy and passes over VornTimerObject's, which is what keeps this
    // timer's settings.
    VornDataObject::Copy(source);
    CopyAmounts(*source);
}

void InfluenceObject::Copy(const InfluenceDataObject* source) {
    if (!source) return;
    VornDataObject::Copy(source);
    CopyAmounts(*source);
}

// The timer is stopped first, even with a null component; its result then decides whether the
// influence is applied once more.
void InfluenceObject::Stop(VornWorldBehaviour* component) {
    if (!Stop() || !component) return;
    if (auto* control = component->As<VornCreatureControl>()) control->Creature().UpdateStatusInfluences(this);
}

void InfluenceObject::Stop(SceneObject* owner) { Stop(owner ? owner->GetComponent<VornCreatureControl>() : nullptr); }

}  // namespace Vorn::Creatures::inline Objects
