/*
 * Gates a weapon's impact by two settings: a contact passes only with `DetonateOnContact`, and
 * used-up durability sets the impact off on disabling or destruction only with
 * `DetonateOnDestroyed`.
 */
#include "creatures/core/weapons/explosive.h"

#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void VornCreatureExplosive::Describe(platform::Type<VornCreatureExplosive>& type) {
    type.Extends<VornCreatureWeapon>();
    type.Fields(FIELD(m_Explosive));
}

void VornCreatureExplosive::Hit(SceneObject* target, const Vec3& point) {
    if (Explosive().DetonateOnContact) VornCreatureWeapon::Hit(target, point);
}

void VornCreatureExplosive::OnEnable() {
    VornCreatureWeapon::OnEnable();
    Explosive().Init(this);
}

// Disabling refills the durability, so a destruction that follows finds nothing left to detonate.
void VornCreatureExplosive::OnDisable() {
    // Has to come before the base step, while `IsDestroyed` can still be true.
    DetonateIfDestroyed();
    VornCreatureWeapon::OnDisable();
    Explosive().Reset();
}

void VornCreatureExplosive::OnDestroy() {
    VornCreatureWeapon::OnDestroy();
    DetonateIfDestroyed();
}

void VornCreatureExplosive::DetonateIfDestroyed() {
    // There is no struck object here, hence the null target.
    if (IsDestroyed() && Explosive().DetonateOnDestroyed) Impact().Hit(nullptr, Vec3::Zero());
}

}  // namespace Vorn::Creatures
