#pragma once

#include "platform/input/key_code.h"
#include "world/events/axis_input.h"
#include "world/events/behaviour_events.h"

namespace Vorn::World::inline Objects {

/// Sends a behaviour event when a key goes down or while an axis is above 0.
class InputEventObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<InputEventObject>& type);

    InputEventObject() = default;
    explicit InputEventObject(const InputEventObject* source) : VornOwnerObject(source) { Copy(source); }

    bool UseKeyInput = false;  ///< The key in place of the axis.
    bool UseTimer = false;     ///< Sends at the timer's impulses, which runs while the input is active.
    platform::KeyCode KeyInput = platform::KeyCode::None;
    AxisInputData AxisInput;

    using VornOwnerObject::Copy;
    /// Leaves the event, the timer and `UseTimer`.
    void Copy(const InputEventObject* source);

    BehaviourEvent& Event() const { return *m_Event; }
    void SetEvent(const BehaviourEvent* event) { Event().Copy(event); }
    VornDirectTimerObject& Timer() const { return *m_Timer; }
    /// Takes `Enabled` and `Foldout` only.
    void SetTimer(const VornDirectTimerObject* timer) { Timer().Copy(timer); }

    bool CheckKey() const;
    bool CheckAxis() const;
    /// Steps the timer, and answers whether to send in this frame.
    bool CheckTimer(bool active);
    bool IsValid() { return Enabled && CheckTimer(CheckKey() || CheckAxis()); }

    void SendMessage(SceneObject* owner);

private:
    Ref<SceneObject> m_Receiver;  ///< The first owner, unless scene data names one.
    Ref<Transform> m_ReceiverTransform;
    Lazy<BehaviourEvent> m_Event;
    Lazy<VornDirectTimerObject> m_Timer;
};

/// A player's input events, in order.
class InputEventsObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<InputEventsObject>& type);

    InputEventsObject() = default;
    explicit InputEventsObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}

    using VornOwnerObject::Copy;
    void Copy(const InputEventsObject* source);

    SettingsList<InputEventObject>& Events() { return m_Events; }
    const SettingsList<InputEventObject>& Events() const { return m_Events; }
    void SetEvents(const SettingsList<InputEventObject>* events) { CopyList(m_Events, events); }

    /// Once a frame.
    void Update(SceneObject* owner);

private:
    SettingsList<InputEventObject> m_Events;
};

/// Input settings, of which there are none but the switch.
class InputObject : public VornOwnerObject {
public:
    using VornOwnerObject::Copy;
    void Copy(const InputObject* source) { VornDataObject::Copy(source); }
};

}  // namespace Vorn::World::inline Objects
