#pragma once

#include <memory>
#include <string>

#include "framework/objects/timers.h"

namespace Vorn::World::inline Objects {

/// Names a handler that a component offers.
class BehaviourEventInfo : public VornObject {
public:
    static void Describe(platform::Type<BehaviourEventInfo>& type);

    BehaviourEventInfo() = default;
    BehaviourEventInfo(std::string component_name, std::string function_name, BehaviourEventParameterType type);
    explicit BehaviourEventInfo(const BehaviourEventInfo* source) { Copy(source); }

    std::string ComponentName;  ///< The name of the scene object that carries the handler.
    std::string FunctionName;
    BehaviourEventParameterType ParameterType = BehaviourEventParameterType::None;

    void Copy(const BehaviourEventInfo* source);
    void Reset() override;

    std::string Key() const { return ComponentName + "." + FunctionName; }
    std::shared_ptr<BehaviourEventInfo> Info() const { return std::make_shared<BehaviourEventInfo>(this); }
    void SetInfo(const BehaviourEventInfo* info) { Copy(info); }
};

/// A call of a handler, with the one parameter that `ParameterType` names.
class BehaviourEvent : public BehaviourEventInfo {
public:
    static void Describe(platform::Type<BehaviourEvent>& type);

    BehaviourEvent() = default;
    explicit BehaviourEvent(const BehaviourEvent* source) { Copy(source); }

    // For an inspector only, and never copied.
    bool UseCustomFunction = false;
    bool UseCustomParameterObject = false;

    std::string ParameterString;
    int ParameterInteger = 0;
    float ParameterFloat = 0;
    bool ParameterBoolean = false;

    using BehaviourEventInfo::Copy;
    void Copy(const BehaviourEvent* source);

    /// To the object named `ComponentName` in the receiver's hierarchy, which the caller keeps in `addressee`;
    /// without one, to all of that hierarchy.
    void Deliver(const VornOwnerObject& sender, SceneObject& receiver, Ref<Transform>& addressee) const;

private:
    platform::Value Parameter(const VornOwnerObject& sender) const;
};

/// An event that is sent on each impulse of its own timer. A null receiver means the owner.
class BehaviourEventObject : public VornImpulsTimerObject {
public:
    static void Describe(platform::Type<BehaviourEventObject>& type);

    BehaviourEventObject() = default;
    explicit BehaviourEventObject(VornWorldBehaviour* owner) : VornImpulsTimerObject(owner) {}
    explicit BehaviourEventObject(const BehaviourEventObject* source) : VornImpulsTimerObject(source) { Copy(source); }

    using VornImpulsTimerObject::Copy;
    void Copy(const BehaviourEventObject* source);

    BehaviourEvent& Event() const { return *m_Event; }
    void SetEvent(const BehaviourEvent* event) { Event().Copy(event); }

    using VornImpulsTimerObject::Start;
    /// Does nothing with `UseTrigger`. A running event takes the new receiver and keeps its timing.
    void Start(SceneObject* owner, SceneObject* receiver);
    void Start(VornWorldBehaviour* component, SceneObject* receiver);

    void Action() override { SendMessage(&Event()); }
    /// Sends at once, whatever `Enabled` and the timer say.
    void Action(VornWorldBehaviour* component, SceneObject* receiver);

    /// To the object named `ComponentName` in the receiver's hierarchy; without one, to all of that hierarchy.
    /// A send that a handler makes from within this one is ignored.
    virtual void SendMessage(const BehaviourEvent* event);

private:
    void SetReceiver(SceneObject* receiver);

    Lazy<BehaviourEvent> m_Event;
    Ref<SceneObject> m_Receiver;
    Ref<Transform> m_ReceiverTransform;  ///< The named object, once it has been found under the receiver.
    bool m_IsSending = false;
};

/// The timed events of a rule or a target, in order.
class BehaviourEventsObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<BehaviourEventsObject>& type);

    BehaviourEventsObject() = default;
    explicit BehaviourEventsObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit BehaviourEventsObject(const BehaviourEventsObject* source) : VornOwnerObject(source) { Copy(source); }

    using VornOwnerObject::Copy;
    void Copy(const BehaviourEventsObject* source);

    SettingsList<BehaviourEventObject>& Events() { return m_Events; }
    const SettingsList<BehaviourEventObject>& Events() const { return m_Events; }
    void SetEvents(const SettingsList<BehaviourEventObject>* events) { CopyList(m_Events, events); }

    // Only starting and triggering look at `Enabled`.
    void Start(SceneObject* owner, SceneObject* receiver = nullptr);
    void Start(VornWorldBehaviour* component, SceneObject* receiver = nullptr);
    void Stop();
    void Update();
    void TriggerAction(VornWorldBehaviour* component, SceneObject* receiver, int index);

private:
    SettingsList<BehaviourEventObject> m_Events;
};

}  // namespace Vorn::World::inline Objects
