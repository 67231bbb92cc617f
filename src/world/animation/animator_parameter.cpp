#include "world/animation/animator_parameter.h"

#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void AnimatorParameterObject::Describe(platform::Type<AnimatorParameterObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(UseDynamicValue), FIELD(Name), FIELD(Type), FIELD(IntegerValueType), FIELD(IntegerValue),
                FIELD(FloatValueType), FIELD(FloatValue), FIELD(BooleanValueType), FIELD(BooleanValue),
                FIELD(TriggerIntervalMin), FIELD(TriggerIntervalMax), FIELD(TriggerIntervalMaximum), FIELD(UseEnd));
}

void AnimatorParameterObject::Copy(const AnimatorParameterObject* source) {
    if (!source || source == this) return;
    VornDataObject::Copy(source);
    UseDynamicValue = source->UseDynamicValue;
    Name = source->Name;
    m_HashId = 0;
    Type = source->Type;
    IntegerValueType = source->IntegerValueType;
    IntegerValue = source->IntegerValue;
    FloatValueType = source->FloatValueType;
    FloatValue = source->FloatValue;
    BooleanValueType = source->BooleanValueType;
    BooleanValue = source->BooleanValue;
    TriggerIntervalMin = source->TriggerIntervalMin;
    TriggerIntervalMax = source->TriggerIntervalMax;
    TriggerIntervalMaximum = source->TriggerIntervalMaximum;
    UseEnd = source->UseEnd;
}

int AnimatorParameterObject::HashId() const {
    if (m_HashId == 0) m_HashId = platform::AnimatorHash(Name);
    return m_HashId;
}

bool AnimatorParameterObject::Start() {
    if (!IsTrigger() || m_TriggerIsRunning) return false;
    m_TriggerIsRunning = true;
    BeginInterval();
    return m_TriggerInterval == 0;
}

bool AnimatorParameterObject::Update() {
    if (!IsTrigger() || !m_TriggerIsRunning || m_TriggerInterval <= 0) return false;
    m_TriggerTimer += platform::FrameTime();
    if (m_TriggerTimer < m_TriggerInterval) return false;
    BeginInterval();
    return true;
}

bool AnimatorParameterObject::End() {
    if (!IsTrigger()) return false;
    m_TriggerIsRunning = false;
    m_TriggerTimer = 0;
    m_TriggerInterval = 0;
    return UseEnd;
}

void AnimatorParameterObject::BeginInterval() {
    m_TriggerTimer = 0;
    m_TriggerInterval = platform::Rng().Range(TriggerIntervalMin, TriggerIntervalMax);
}

}  // namespace Vorn::World::inline Objects
