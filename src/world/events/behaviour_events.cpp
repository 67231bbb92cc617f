/*
 * Sends named messages to scene objects, singly or as a list of events, each with an optional
 * parameter. `BehaviourEventsObject` passes start, stop, update and trigger calls on to its
 * events; on a start or a trigger, an event sets its owner and receiver first and then either
 * starts itself or sends at once. `SendMessage` checks that sending is possible, and `Deliver`
 * picks the addressee and builds the parameter. The receiver and the child found in it are kept
 * between sends.
 */
#include "world/events/behaviour_events.h"

#include "framework/components/world_behaviour.h"
#include "framework/tools/system_tools.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {
namespace {

/// A handler may change the list, or drop the very event that is calling it.
template <class Visit>
void ForEachBehaviourEvent(const SettingsList<BehaviourEventObject>& events, Visit visit) {
    // The size is read again on each pass and the entry is fetched by index, so the loop stays in
    // bounds when a handler grows or shrinks the list; an event appended meanwhile is visited too.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::shared_ptr<BehaviourEventObject> event = events[i];
        visit(*event);
    }
}

}  // namespace

void BehaviourEventInfo::Describe(platform::Type<BehaviourEventInfo>& type) {
    type.Fields(FIELD(ComponentName), FIELD(FunctionName), FIELD(ParameterType));
}

BehaviourEventInfo::BehaviourEventInfo(std::string component_name, std::string function_name,
                                       BehaviourEventParameterType type)
    : ComponentName(std::move(component_name)), FunctionName(std::move(function_name)), ParameterType(type) {}

void BehaviourEventInfo::Copy(const BehaviourEventInfo* source) {
    if (!source) return;
    ComponentName = source->ComponentName;
    FunctionName = source->FunctionName;
    ParameterType = source->ParameterType;
}

void BehaviourEventInfo::Reset() {
    ComponentName.clear();
    FunctionName.clear();
    ParameterType = BehaviourEventParameterType::None;
}

void BehaviourEvent::Describe(platform::Type<BehaviourEvent>& type) {
    type.Extends<BehaviourEventInfo>();
    type.Fields(FIELD(UseCustomFunction), FIELD(UseCustomParameterObject));
    type.Fields(FIELD(ParameterString), FIELD(ParameterInteger), FIELD(ParameterFloat), FIELD(ParameterBoolean));
}

void BehaviourEvent::Copy(const BehaviourEvent* source) {
    if (!source) return;
    BehaviourEventInfo::Copy(source);
    ParameterString = source->ParameterString;
    ParameterInteger = source->ParameterInteger;
    ParameterFloat = source->ParameterFloat;
    ParameterBoolean = source->ParameterBoolean;
}

void BehaviourEvent::Deliver(const VornOwnerObject& sender, SceneObject& receiver, Ref<Transform>& addressee) const {
    // `ComponentName` is looked up as the name of a child below the receiver. The find is written
    // back through `addressee`, so later sends skip the search.
    if (!addressee) addressee = SystemTools::FindChildByName(ComponentName, &receiver.GetTransform());
    if (addressee) {
        addressee->Object().SendMessage(FunctionName, Parameter(sender));
    } else {
        // No child of that name: this message goes out through `SendMessageToChildren`, and the
        // next send tries the search again.
        receiver.SendMessageToChildren(FunctionName, Parameter(sender));
    }
}

platform::Value BehaviourEvent::Parameter(const VornOwnerObject& sender) const {
    switch (ParameterType) {
        case BehaviourEventParameterType::None: break;
        case BehaviourEventParameterType::Float: return ParameterFloat;
        case BehaviourEventParameterType::Integer: return ParameterInteger;
        case BehaviourEventParameterType::String: return ParameterString;
        case BehaviourEventParameterType::Boolean: return ParameterBoolean;
        // The last three take the owner from the event object that sends, not from the receiver.
        case BehaviourEventParameterType::Sender: return sender.Owner();
        case BehaviourEventParameterType::SenderComponent: return sender.OwnerComponent();
        case BehaviourEventParameterType::SenderTransform: return sender.OwnerTransform();
    }
    // `None` ends here and sends an empty value.
    return {};
}

void BehaviourEventObject::Describe(platform::Type<BehaviourEventObject>& type) {
    type.Extends<VornImpulsTimerObject>();
    type.Fields(FIELD(m_Event));
}

void BehaviourEventObject::Copy(const BehaviourEventObject* source) {
    if (!source) return;
    VornImpulsTimerObject::Copy(source);
    SetEvent(&source->Event());
}

void BehaviourEventObject::Start(SceneObject* owner, SceneObject* receiver) {
    // Events with `UseTrigger` set are left out here and wait for `Action`.
    if (!owner || UseTrigger) return;
    SetOwner(owner);
    // The owner has to be set first, since a null receiver falls back to it.
    SetReceiver(receiver);
    Start();
}

void BehaviourEventObject::Start(VornWorldBehaviour* component, SceneObject* receiver) {
    if (!component || UseTrigger) return;
    Init(component);
    SetReceiver(receiver);
    Start();
}

void BehaviourEventObject::Action(VornWorldBehaviour* component, SceneObject* receiver) {
    if (!component) return;
    Init(component);
    SetReceiver(receiver);
    // Sends at once, whatever `UseTrigger` says.
    SendMessage(&Event());
}

void BehaviourEventObject::SetReceiver(SceneObject* receiver) {
    if (!receiver) receiver = Owner();
    // A child found in the old receiver must not be reused for a new one; the same receiver keeps
    // its cached child.
    if (receiver != m_Receiver) m_ReceiverTransform = nullptr;
    m_Receiver = receiver;
}

void BehaviourEventObject::SendMessage(const BehaviourEvent* event) {
    // `m_IsSending` drops a send that a handler sets off on the same event, which could otherwise
    // recurse without end.
    if (!event || !Owner() || event->FunctionName.empty() || m_IsSending) return;
    if (!m_Receiver) SetReceiver(Owner());
    m_IsSending = true;
    event->Deliver(*this, *m_Receiver, m_ReceiverTransform);
    m_IsSending = false;
}

void BehaviourEventsObject::Describe(platform::Type<BehaviourEventsObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_Events));
}

void BehaviourEventsObject::Copy(const BehaviourEventsObject* source) {
    if (!source) return;
    VornInfoDataObject::Copy(source);
    SetEvents(&source->Events());
}

void BehaviourEventsObject::Start(SceneObject* owner, SceneObject* receiver) {
    if (!Enabled || !owner) return;
    SetOwner(owner);
    ForEachBehaviourEvent(m_Events, [&](BehaviourEventObject& event) { event.Start(owner, receiver); });
}

void BehaviourEventsObject::Start(VornWorldBehaviour* component, SceneObject* receiver) {
    if (!Enabled || !component) return;
    Init(component);
    ForEachBehaviourEvent(m_Events, [&](BehaviourEventObject& event) { event.Start(component, receiver); });
}

void BehaviourEventsObject::Stop() {
    ForEachBehaviourEvent(m_Events, [](BehaviourEventObject& event) { event.Stop(); });
}

void BehaviourEventsObject::Update() {
    ForEachBehaviourEvent(m_Events, [](BehaviourEventObject& event) { event.Update(); });
}

void BehaviourEventsObject::TriggerAction(VornWorldBehaviour* component, SceneObject* receiver, int index) {
    // An index outside the list is ignored: with three events, 0 to 2 are accepted.
    if (!Enabled || !component || index < 0 || index >= std::ssize(m_Events)) return;
    Init(component);
    // The copy keeps the event alive if its handler removes it from the list.
    const std::shared_ptr<BehaviourEventObject> event = m_Events[index];
    event->Action(component, receiver);
}

}  // namespace Vorn::World::inline Objects
