/*
 * Makes a location's collider a trigger and routes trigger contacts into zone bookkeeping and
 * creature status. The enter, stay and exit callbacks all meet in Touch, which needs the collider
 * set up by OnStart. The fireplace builds on the zone with a fire that starts after the zone and
 * can be switched through registered events.
 */
#include "creatures/core/components/zone.h"

#include "creatures/behaviour/influences.h"
#include "creatures/core/components/creature_control.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void VornCreatureZone::Describe(platform::Type<VornCreatureZone>& type) {
    type.Extends<VornCreatureLocation>();
    type.Fields(FIELD(m_Influences));
}

InfluenceDataObject& VornCreatureZone::Influences() const { return *m_Influences; }
void VornCreatureZone::SetInfluences(const InfluenceDataObject* influences) { Influences().Copy(influences); }

void VornCreatureZone::OnStart() {
    VornCreatureLocation::OnStart();
    if (platform::Collider* collider = ObjectCollider()) collider->SetTrigger(true);
}

// `inside` is true for both enter and stay, so EnterZone gets the same name again at each step of
// a contact. The influences do not depend on `inside`, and a visitor with both components takes
// both branches.
void VornCreatureZone::Touch(const platform::Collider& other, bool inside) {
    if (IsRemoteClient()) return;
    const SceneObject& visitor = other.Object();
    if (visitor.GetComponent<VornCreatureZone>()) inside ? EnterZone(visitor.Name()) : ExitZone(visitor.Name());
    if (const auto* creature = visitor.GetComponent<VornCreatureControl>())
        creature->Creature().UpdateStatusInfluences(&Influences());
}

void VornCreatureFireplace::Describe(platform::Type<VornCreatureFireplace>& type) {
    type.Extends<VornCreatureZone>();
    type.Fields(FIELD(m_Fire));
    type.Methods(METHOD(FireOn), METHOD(FireOff), METHOD(FireToggle));
}

void VornCreatureFireplace::OnRegisterBehaviourEvents() {
    for (const char* name : {"FireOn", "FireOff", "FireToggle"}) RegisterBehaviourEvent(name);
}

void VornCreatureFireplace::OnStart() {
    VornCreatureZone::OnStart();
    Fire().Init(this);
}

}  // namespace Vorn::Creatures
