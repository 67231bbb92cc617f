/*
 * Declares an item that carries a fire and can switch it on, off or over. The switches hold no
 * state of their own but pass everything to the fire object.
 */
#pragma once

#include "creatures/core/components/item.h"
#include "world/effects/fire.h"

namespace Vorn::Creatures {

/// An item with a flickering light.
class VornCreatureTorch : public VornCreatureItem {
public:
    static void Describe(platform::Type<VornCreatureTorch>& type);

    EntityClassType EntityType() const override { return EntityClassType::Torch; }

    FireObject& Fire() const { return m_Fire.Get(AsOwner()); }
    void SetFire(const FireObject* fire) { Fire().Copy(fire); }

    void FireOn() { Fire().SetIsActive(true); }
    void FireOff() { Fire().SetIsActive(false); }
    // Goes by the fire's own state, so it also takes account of a change made directly on Fire().
    void FireToggle() { Fire().SetIsActive(!Fire().IsActive()); }

protected:
    /// Offers none of the entity's own events.
    void OnRegisterBehaviourEvents() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Lazy<FireObject> m_Fire;
};

}  // namespace Vorn::Creatures
