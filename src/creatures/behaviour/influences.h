#pragma once

#include "creatures/forward.h"
#include "framework/objects/timers.h"

namespace Vorn::Creatures::inline Objects {

/// What one application of an influence adds to a creature's status.
struct InfluenceAmounts {
    float Damage = 0;
    bool UseDamageInPercent = false;
    float Stress = 0;
    bool UseStressInPercent = false;
    float Debility = 0;
    bool UseDebilityInPercent = false;
    float Hunger = 0;
    bool UseHungerInPercent = false;
    float Thirst = 0;
    bool UseThirstInPercent = false;
    float Aggressivity = 0;
    float Anxiety = 0;
    float Experience = 0;
    float Nosiness = 0;

protected:
    void CopyAmounts(const InfluenceAmounts& source) { *this = source; }
};

/// An influence that its holder applies whenever it sees fit.
class InfluenceDataObject : public VornDataObject, public InfluenceAmounts {
public:
    static void Describe(platform::Type<InfluenceDataObject>& type);

    InfluenceDataObject() = default;
    explicit InfluenceDataObject(const InfluenceDataObject* source) { Copy(source); }

    using VornDataObject::Copy;
    void Copy(const InfluenceDataObject* source);
};

/// An influence that is applied at each impulse of its timer.
class InfluenceObject : public VornTimerObject, public InfluenceAmounts {
public:
    static void Describe(platform::Type<InfluenceObject>& type);

    InfluenceObject() = default;
    explicit InfluenceObject(const InfluenceObject* source) : VornTimerObject(source) { Copy(source); }
    explicit InfluenceObject(const InfluenceDataObject* source) { Copy(source); }

    // Both leave the timer's settings.
    using VornTimerObject::Copy;
    void Copy(const InfluenceObject* source);
    void Copy(const InfluenceDataObject* source);

    // With `UseEnd` these apply the influence to the creature, whether or not the timer was running.
    using VornTimerObject::Stop;
    void Stop(VornWorldBehaviour* component);
    void Stop(SceneObject* owner);
};

}  // namespace Vorn::Creatures::inline Objects
