#pragma once

#include "creatures/core/components/item.h"

namespace Vorn::Creatures {

/// Base of the items that creatures recognise as weapons.
class VornCreatureWeapon : public VornCreatureItem {
public:
    EntityClassType EntityType() const override { return EntityClassType::Weapon; }

protected:
    VornCreatureWeapon() = default;
};

/// A weapon that hits what it touches.
class VornCreatureMeleeWeapon : public VornCreatureWeapon {
public:
    EntityClassType EntityType() const override { return EntityClassType::MeleeWeapon; }
};

/// What a ranged weapon fires.
class VornCreatureProjectile : public VornCreatureWeapon {
public:
    EntityClassType EntityType() const override { return EntityClassType::Projectile; }
};

}  // namespace Vorn::Creatures
