#pragma once

#include "creatures/core/weapons/weapon.h"
#include "world/effects/explosive.h"

namespace Vorn::Creatures {

/// A weapon whose impact goes off on contact, or around itself once its durability is used up.
class VornCreatureExplosive : public VornCreatureWeapon {
public:
    static void Describe(platform::Type<VornCreatureExplosive>& type);

    EntityClassType EntityType() const override { return EntityClassType::Explosive; }

    ExplosiveObject& Explosive() const { return m_Explosive.Get(AsOwner()); }
    void SetExplosive(const ExplosiveObject* explosive) { Explosive().Copy(explosive); }

    void Hit(SceneObject* target, const Vec3& point) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DetonateIfDestroyed();

    Lazy<ExplosiveObject> m_Explosive;
};

/// An explosive that creatures can tell from the others.
class VornCreatureMine : public VornCreatureExplosive {
public:
    EntityClassType EntityType() const override { return EntityClassType::Mine; }
};

}  // namespace Vorn::Creatures
