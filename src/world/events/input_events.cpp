/*
 * Turns a player's input into behaviour events once a frame. The list takes over the owner and
 * walks its entries in order; an entry whose key went down or whose axis is above 0 then sends its
 * event, directly or at the impulses of its own timer.
 */
#include "world/events/input_events.h"

#include "platform/input/input.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void InputEventObject::Describe(platform::Type<InputEventObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(UseKeyInput), FIELD(UseTimer), FIELD(KeyInput), FIELD(AxisInput), FIELD(m_Receiver),
                FIELD(m_Event), FIELD(m_Timer));
}

void InputEventObject::Copy(const InputEventObject* source) {
    if (!source) return;
    VornInfoDataObject::Copy(source);
    UseKeyInput = source->UseKeyInput;
    KeyInput = source->KeyInput;
    AxisInput.Copy(source->AxisInput);
}

bool InputEventObject::CheckKey() const { return UseKeyInput && platform::KeyWentDown(KeyInput); }
bool InputEventObject::CheckAxis() const { return !UseKeyInput && platform::InputAxis(AxisInput.Name) > 0; }

bool InputEventObject::CheckTimer(bool active) {
    if (!UseTimer) return active;
    // When the input ends, a running timer is stopped and the result of Stop decides whether one
    // more send follows; an idle timer gives false.
    if (!active) return Timer().Active() && Timer().Stop();
    // Only an idle timer is started, since a restart in each frame of a held input would begin its
    // timing anew.
    if (!Timer().Active()) Timer().Start(false);
    return Timer().Update();
}

void InputEventObject::SendMessage(SceneObject* owner) {
    if (!owner || Event().FunctionName.empty()) return;
    if (Owner() != owner) SetOwner(owner);
    // The receiver is filled once and then kept, even if a later call brings another owner.
    if (!m_Receiver) m_Receiver = owner;
    Event().Deliver(*this, *m_Receiver, m_ReceiverTransform);
}

void InputEventsObject::Describe(platform::Type<InputEventsObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_Events));
}

void InputEventsObject::Copy(const InputEventsObject* source) {
    if (!source) return;
    VornInfoDataObject::Copy(source);
    SetEvents(&source->m_Events);
}

void InputEventsObject::Update(SceneObject* owner) {
    if (!owner || !Enabled) return;
    SetOwner(owner);
    for (std::size_t i = 0; i < m_Events.size(); ++i) {
        const std::shared_ptr<InputEventObject> event = m_Events[i];  // A handler may change the list.
        if (event->IsValid()) event->SendMessage(Owner());
    }
}

}  // namespace Vorn::World::inline Objects
