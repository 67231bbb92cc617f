#pragma once

#include "creatures/core/components/locations.h"
#include "world/effects/fire.h"

namespace Vorn::Creatures {

/// A trigger that applies its influences in full to each creature: on entering, at every physics step inside, and on
/// leaving. It is never lost, culled or destroyed.
class VornCreatureZone : public VornCreatureLocation {
public:
    static void Describe(platform::Type<VornCreatureZone>& type);

    EntityClassType EntityType() const override { return EntityClassType::Zone; }

    virtual InfluenceDataObject& Influences() const;
    virtual void SetInfluences(const InfluenceDataObject* influences);

    void OnTriggerEnter(platform::Collider& other) override { Touch(other, true); }
    void OnTriggerStay(platform::Collider& other) override { Touch(other, true); }
    void OnTriggerExit(platform::Collider& other) override { Touch(other, false); }

protected:
    void OnRegisterBehaviourEvents() override {}
    void OnStart() override;
    void OnFrame() override {}

private:
    void Touch(const platform::Collider& other, bool inside);

    Lazy<InfluenceDataObject> m_Influences;
};

/// A zone with a fire.
class VornCreatureFireplace : public VornCreatureZone {
public:
    static void Describe(platform::Type<VornCreatureFireplace>& type);

    EntityClassType EntityType() const override { return EntityClassType::Fireplace; }

    FireObject& Fire() const { return m_Fire.Get(AsOwner()); }
    void SetFire(const FireObject* fire) { Fire().Copy(fire); }
    virtual void FireOn() { Fire().SetIsActive(true); }
    virtual void FireOff() { Fire().SetIsActive(false); }
    virtual void FireToggle() { Fire().SetIsActive(!Fire().IsActive()); }

protected:
    void OnRegisterBehaviourEvents() override;
    void OnStart() override;
    void OnFrame() override { Fire().Update(); }

private:
    Lazy<FireObject> m_Fire;
};

}  // namespace Vorn::Creatures
