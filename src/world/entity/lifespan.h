#pragma once

#include "framework/objects/settings_objects.h"
#include "framework/tools/math_tools.h"

namespace Vorn::World::inline Objects {

/// LIFESPAN removes the entity after a drawn time; AGING counts its age frame by frame.
enum class EntityLifespanType { NONE, LIFESPAN, AGING };

/// An entity's age and its timed removal. Times are game seconds.
class LifespanObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<LifespanObject>& type);

    LifespanObject() = default;
    explicit LifespanObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) { LifespanObject::Init(owner); }
    /// Takes none of the lifespan settings.
    explicit LifespanObject(const LifespanObject* source) : VornOwnerObject(source) {}

    EntityLifespanType LifespanType = EntityLifespanType::NONE;
    float LifespanMin = 0;
    float LifespanMax = 0;
    float LifespanMaximum = 300;
    float MaxAge = 60;  ///< Where `LifespanInPercent` reaches 0.
    float MaxAgeMaximum = 3600;

    using VornOwnerObject::Copy;
    void Copy(const LifespanObject* source);
    /// With LIFESPAN, schedules the owner's "Remove" in place of the call that an earlier `Init` scheduled.
    void Init(VornWorldBehaviour* owner) override;
    /// Leaves a scheduled removal pending.
    void Reset() override;
    virtual void Update();

    bool UseAging() const { return LifespanType == EntityLifespanType::AGING; }
    void SetUseAging(bool use) { LifespanType = use ? EntityLifespanType::AGING : EntityLifespanType::NONE; }
    bool UseLifespan() const { return LifespanType == EntityLifespanType::LIFESPAN; }
    void SetUseLifespan(bool use) { LifespanType = use ? EntityLifespanType::LIFESPAN : EntityLifespanType::NONE; }

    float TotalLifetime() const { return platform::GameTime() - m_InitTime; }
    float Lifetime() const { return platform::GameTime() - m_ResetTime; }
    float AgeInSeconds() const { return m_AgeInSeconds; }
    float AgeInMinutes() const { return m_AgeInSeconds / 60; }
    float AgeInHours() const { return m_AgeInSeconds / 3600; }
    float ExpectedLifespan() const { return m_ExpectedLifespan; }
    /// Grows only with AGING.
    float Age() const { return m_Age; }
    void SetAge(float age) { m_Age = platform::Clamp(age, 0, MaxAge); }
    float LifespanInPercent() const;
    /// A new draw, which is not stored.
    float UpdateRandomLifespan() const { return platform::Rng().Range(LifespanMin, LifespanMax); }

    static float FixedPercent(float value) { return MathTools::FixedPercent(value); }
    static float FixedMultiplier(float value) { return platform::Clamp01(value); }

protected:
    float m_InitTime = 0;
    float m_ResetTime = 0;
    float m_AgeInSeconds = 0;
    float m_ExpectedLifespan = 0;
    float m_Age = 0;

private:
    void RestartLifespan();

    Ref<platform::Component> m_RemovalReceiver;
    platform::CallId m_RemovalCall = 0;
};

}  // namespace Vorn::World::inline Objects
