#pragma once

#include <string>

#include "framework/objects/settings_objects.h"
#include "platform/animation/animator_controller.h"

namespace Vorn::World::inline Objects {

/// Binds one parameter of an animator to a fixed value, to a live value of the owner, or to a random rhythm.
class AnimatorParameterObject : public VornDataObject {
public:
    static void Describe(platform::Type<AnimatorParameterObject>& type);

    AnimatorParameterObject() = default;
    explicit AnimatorParameterObject(const AnimatorParameterObject* source) { Copy(source); }

    bool UseDynamicValue = false;
    std::string Name;
    platform::AnimatorParameterType Type = platform::AnimatorParameterType::Float;
    DynamicIntegerValueType IntegerValueType{};
    int IntegerValue = 0;
    DynamicFloatValueType FloatValueType = DynamicFloatValueType::MoveAngularSpeed;
    float FloatValue = 0;
    DynamicBooleanValueType BooleanValueType = DynamicBooleanValueType::IsGrounded;
    bool BooleanValue = false;
    float TriggerIntervalMin = 0;  ///< Seconds; an interval of 0 fires once, at the start.
    float TriggerIntervalMax = 0;
    float TriggerIntervalMaximum = 5;
    bool UseEnd = false;  ///< Applied when the animation stops. A trigger fires while it plays as well.

    using VornDataObject::Copy;
    /// The settings, not the state of a running trigger.
    void Copy(const AnimatorParameterObject* source);

    /// Of `Name` as it was when first asked.
    int HashId() const;

    // For triggers only. Each answers whether the trigger is to be set now.
    bool Start();
    bool Update();
    bool End();

private:
    bool IsTrigger() const { return Type == platform::AnimatorParameterType::Trigger; }
    void BeginInterval();

    mutable int m_HashId = 0;
    float m_TriggerTimer = 0;
    float m_TriggerInterval = 0;
    bool m_TriggerIsRunning = false;
};

}  // namespace Vorn::World::inline Objects
