#pragma once

#include "world/entity/corpse.h"
#include "world/entity/lifespan.h"
#include "world/entity/odour.h"

namespace Vorn::World::inline Objects {

/// An entity's durability, mass, corpse and odour. Unless `Enabled` it takes no damage and is never destroyed.
class EntityStatusObject : public LifespanObject {
public:
    static void Describe(platform::Type<EntityStatusObject>& type);

    EntityStatusObject() = default;
    explicit EntityStatusObject(VornWorldBehaviour* owner) : LifespanObject(owner) { EntityStatusObject::Init(owner); }
    explicit EntityStatusObject(const EntityStatusObject* source) : LifespanObject(source) { Copy(source); }

    float MassMin = 1;
    float MassMax = 1;
    float MassMaximum = 100;  ///< Also caps the mass.

    bool UseDamageTransfer = true;       ///< A child entity passes its damage on to its root.
    float DamageTransferMultiplier = 1;  ///< Applies to all damage, passed on or not.
    float DamageTransferMultiplierMaximum = 100;

    float InitialDurabilityMin = 100;
    float InitialDurabilityMax = 100;
    float InitialDurabilityMaximum = 100;

    using LifespanObject::Copy;
    /// Takes neither the mass nor the damage-transfer settings.
    void Copy(const EntityStatusObject* source);
    // Both of these draw a new initial durability and refill.
    void Init(VornWorldBehaviour* owner) override;
    void Reset() override;
    void Update() override;

    /// Drawn when first asked for; at least 0.1.
    float Mass() const;

    CorpseObject& Corpse() const { return m_Corpse.Get(OwnerComponent()); }
    void SetCorpse(const CorpseObject* corpse) { Corpse().Copy(corpse); }
    OdourObject& Odour() const { return *m_Odour; }
    void SetOdour(const OdourObject* odour) { Odour().Copy(odour); }

    bool IsDestructible() const { return Enabled && m_IsDestructible; }
    void SetIsDestructible(bool destructible) { m_IsDestructible = destructible; }

    /// Reading it cuts off whatever healing added beyond the initial durability.
    virtual float Durability() const;
    virtual float DurabilityInPercent() const;
    /// Percent for each point of durability.
    virtual float InitialDurabilityMultiplier() const;
    virtual float InitialDurability() const { return m_InitialDurability; }
    virtual void SetInitialDurability(float durability);
    virtual void SetDurability(float durability);
    virtual void UpdateDurabilityByPercent(float percent);
    virtual bool IsDestroyed() const { return IsDestructible() && Durability() <= 0; }

    /// Leaves the corpse and removes the owner.
    virtual void Remove();
    /// Negative damage heals.
    virtual void AddDamage(float damage);

protected:
    bool m_IsDestructible = true;
    mutable float m_Durability = 100;
    float m_InitialDurability = 100;

private:
    void DrawDurability();

    mutable float m_Mass = 0;
    Lazy<CorpseObject> m_Corpse;
    Lazy<OdourObject> m_Odour;
};

}  // namespace Vorn::World::inline Objects
