#pragma once

#include "creatures/core/components/creature_entity.h"
#include "world/effects/impact.h"

namespace Vorn::Creatures {

/// A limb of a creature, which hits what it touches and can turn towards the creature's target.
class VornCreatureBodyPart : public VornCreatureEntity {
public:
    static void Describe(platform::Type<VornCreatureBodyPart>& type);

    EntityClassType EntityType() const override { return EntityClassType::BodyPart; }

    BasicImpactObject& Impact() const { return m_Impact.Get(AsOwner()); }
    void SetImpact(const BasicImpactObject* impact) { Impact().Copy(impact); }
    BodyPartMotionObject& Motion() const;
    void SetMotion(const BodyPartMotionObject* motion);

    /// Spares the rest of the body.
    virtual void Hit(SceneObject* target, const Vec3& point);

    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void InitParts();

    Lazy<BasicImpactObject> m_Impact;
    Lazy<BodyPartMotionObject> m_Motion;
};

}  // namespace Vorn::Creatures
