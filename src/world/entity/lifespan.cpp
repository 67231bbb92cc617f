/*
 * Keeps an entity's age and times its removal. Init notes the start time, draws a lifespan and,
 * with LIFESPAN, has the owner call "Remove" after it. Update then refreshes the age values, and
 * Reset starts the times and the age afresh.
 */
#include "world/entity/lifespan.h"

#include "framework/components/world_behaviour.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void LifespanObject::Describe(platform::Type<LifespanObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(LifespanType), FIELD(LifespanMin), FIELD(LifespanMax), FIELD(LifespanMaximum), FIELD(MaxAge),
                FIELD(MaxAgeMaximum));
}

void LifespanObject::Copy(const LifespanObject* source) {
    if (!source) return;
    VornInfoDataObject::Copy(source);
    LifespanType = source->LifespanType;
    LifespanMin = source->LifespanMin;
    LifespanMax = source->LifespanMax;
    LifespanMaximum = source->LifespanMaximum;
    MaxAge = source->MaxAge;
    MaxAgeMaximum = source->MaxAgeMaximum;
}

void LifespanObject::Init(VornWorldBehaviour* owner) {
    VornOwnerObject::Init(owner);
    if (!owner) return;
    RestartLifespan();

    // Cancelled before the mode is looked at, so that an Init after a switch away from LIFESPAN
    // leaves no old removal pending.
    if (m_RemovalReceiver) m_RemovalReceiver->CancelCall(m_RemovalCall);
    if (!UseLifespan()) return;
    m_RemovalReceiver = owner;
    m_RemovalCall = owner->CallLater("Remove", m_ExpectedLifespan);
}

void LifespanObject::Reset() {
    RestartLifespan();
    m_AgeInSeconds = 0;
    m_Age = 0;
}

void LifespanObject::RestartLifespan() {
    m_InitTime = m_ResetTime = platform::GameTime();
    m_ExpectedLifespan = UpdateRandomLifespan();
}

void LifespanObject::Update() {
    if (UseAging()) m_Age += platform::FrameTime();
    m_AgeInSeconds = TotalLifetime();
}

// With a MaxAge of 60, an age of 15 leaves 100 - 100 / 60 * 15 = 75 percent.
float LifespanObject::LifespanInPercent() const { return MaxAge == 0 ? 0 : FixedPercent(100 - 100 / MaxAge * m_Age); }

}  // namespace Vorn::World::inline Objects
