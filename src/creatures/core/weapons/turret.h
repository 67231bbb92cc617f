#pragma once

#include "creatures/core/weapons/ranged_weapon.h"
#include "creatures/core/weapons/turret_object.h"

namespace Vorn::Creatures {

/// A ranged weapon that finds its own targets, and fires its primary barrel while it is aimed. If that barrel is not
/// automatic, it fires in every such frame.
class VornCreatureTurret : public VornCreatureRangedWeapon {
public:
    static void Describe(platform::Type<VornCreatureTurret>& type);

    EntityClassType EntityType() const override { return EntityClassType::Turret; }

    TurretObject& Turret() const { return m_Turret.Get(AsOwner()); }
    void SetTurret(const TurretObject* turret) { Turret().Copy(turret); }

    Transform* GetTargetTransform() override { return Turret().ActiveTarget(); }

    void TurretForceActiveTarget(SceneObject* target) { Turret().ForceActiveTarget(target); }
    void TurretResetActiveTarget() { Turret().ResetActiveTarget(); }

protected:
    void OnRegisterBehaviourEvents() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Lazy<TurretObject> m_Turret;
};

}  // namespace Vorn::Creatures
