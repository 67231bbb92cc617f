/*
 * Joins a turret mount to a ranged weapon: in each frame the mount scans and turns, and its answer
 * decides whether the barrel fires.
 */
#include "creatures/core/weapons/turret.h"

#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void VornCreatureTurret::Describe(platform::Type<VornCreatureTurret>& type) {
    type.Extends<VornCreatureRangedWeapon>();
    type.Fields(FIELD(m_Turret));
    type.Methods(METHOD(TurretForceActiveTarget), METHOD(TurretResetActiveTarget));
}

void VornCreatureTurret::OnRegisterBehaviourEvents() {
    VornCreatureRangedWeapon::OnRegisterBehaviourEvents();
    RegisterBehaviourEvent("TurretForceActiveTarget", BehaviourEventParameterType::Sender);
    RegisterBehaviourEvent("TurretResetActiveTarget");
}

void VornCreatureTurret::OnStart() {
    VornCreatureRangedWeapon::OnStart();
    Turret().Init(this);
    // Has to come before the first update turns the parts, and replaces whatever park pose was set
    // in the fields.
    Turret().TakeParkPose();
}

// A stop can give a shot, so there is just one, when the aim is lost.
void VornCreatureTurret::OnFrame() {
    VornCreatureRangedWeapon::OnFrame();
    // Read before Update, which clears the flag and works it out anew.
    const bool was_aimed = Turret().IsFocused();
    if (Turret().Update()) {
        // Called in every aimed frame; a reset each time would keep starting the timer's rhythm
        // over.
        Weapon().Fire(GetTargetTransform(), false);
    } else if (was_aimed) {
        Weapon().Stop();
    }
}

}  // namespace Vorn::Creatures
