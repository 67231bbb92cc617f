#include "world/animation/animation_events.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "world/events/behaviour_events.h"

namespace Vorn::World::inline Objects {

namespace {

AnimationEventParameterType AsAnimationEventParameter(BehaviourEventParameterType kind) {
    switch (kind) {
        case BehaviourEventParameterType::Float: return AnimationEventParameterType::Float;
        case BehaviourEventParameterType::Integer: return AnimationEventParameterType::Integer;
        case BehaviourEventParameterType::String: return AnimationEventParameterType::String;
        default: return AnimationEventParameterType::None;
    }
}

}  // namespace

void AnimationEventObject::Describe(platform::Type<AnimationEventObject>& type) {
    type.Fields(FIELD(IsActive), FIELD(UseCustomFunction), FIELD(MethodName), FIELD(ParameterType),
                FIELD(ParameterString), FIELD(ParameterInteger), FIELD(ParameterFloat), FIELD(Time));
}

void AnimationEventObject::Copy(const platform::AnimationEvent* event) {
    if (!event) return;
    AnimationEventObject::Reset();
    TakeValues(*event);
}

void AnimationEventObject::Copy(const AnimationEventObject* source) {
    if (!source || source == this) return;
    IsActive = source->IsActive;
    m_IsUpdateRequired = source->m_IsUpdateRequired;
    UseCustomFunction = source->UseCustomFunction;
    ParameterType = AnimationEventParameterType::None;
    TakeValues(source->GetAnimationEvent());
}

void AnimationEventObject::Reset() {
    IsActive = false;
    m_IsUpdateRequired = false;
    UseCustomFunction = false;
    ParameterType = AnimationEventParameterType::None;
    TakeValues({});
}

void AnimationEventObject::SetInfo(const BehaviourEventInfo* info) {
    if (!info) return;
    MethodName = info->FunctionName;
    ParameterType = AsAnimationEventParameter(info->ParameterType);
}

void AnimationEventObject::SetAnimationEvent(const platform::AnimationEvent* event) {
    if (!event) return;
    IsActive = true;
    TakeValues(*event);
}

platform::AnimationEvent AnimationEventObject::GetAnimationEvent(platform::AnimationEvent* event) const {
    platform::AnimationEvent made{.FunctionName = MethodName,
                                  .Time = Time,
                                  .StringParameter = ParameterString,
                                  .FloatParameter = ParameterFloat,
                                  .IntParameter = ParameterInteger,
                                  .RequiresReceiver = false};
    if (event) *event = made;
    return made;
}

bool AnimationEventObject::UpdateRequired(const platform::AnimationEvent* event) {
    m_IsUpdateRequired = !event || event->FunctionName != MethodName || event->Time != Time ||
                         event->StringParameter != ParameterString || event->FloatParameter != ParameterFloat ||
                         event->IntParameter != ParameterInteger;
    return m_IsUpdateRequired;
}

void AnimationEventObject::TakeValues(const platform::AnimationEvent& event) {
    MethodName = event.FunctionName;
    Time = event.Time;
    ParameterString = event.StringParameter;
    ParameterFloat = event.FloatParameter;
    ParameterInteger = event.IntParameter;
}

void AnimationEventsObject::Describe(platform::Type<AnimationEventsObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(m_Events));
}

AnimationEventsObject::AnimationEventsObject(const AnimationEventsObject* source) : VornDataObject(source) {
    Copy(source);
}

void AnimationEventsObject::Copy(const AnimationEventsObject* source) {
    m_Events = source ? source->m_Events : Entries();
}

const platform::AnimationEvent* AnimationEventsObject::GetAnimationEventByName(ClipEvents events,
                                                                               std::string_view name) {
    const auto found = std::ranges::find(events, name, &platform::AnimationEvent::FunctionName);
    return found != events.end() ? &*found : nullptr;
}

AnimationEventObject* AnimationEventsObject::GetAnimationEventData(std::string_view name) const {
    const auto found = std::ranges::find(m_Events, name, &AnimationEventObject::MethodName);
    return found != m_Events.end() ? found->get() : nullptr;
}

void AnimationEventsObject::AddAnimationDataEvent(const platform::AnimationEvent* event) {
    if (!event || event->FunctionName.empty() || GetAnimationEventData(event->FunctionName)) return;
    m_Events.push_back(std::make_shared<AnimationEventObject>(event));
}

void AnimationEventsObject::UpdateAnimationEvents(ClipEvents events) {
    for (const auto& entry : m_Events) entry->IsActive = false;
    for (const platform::AnimationEvent& event : events) {
        if (AnimationEventObject* entry = GetAnimationEventData(event.FunctionName)) {
            entry->IsActive = true;
        } else {
            m_Events.push_back(std::make_shared<AnimationEventObject>(&event));
        }
    }
}

bool AnimationEventsObject::UpdateRequired(ClipEvents events) {
    return std::ranges::any_of(m_Events, [events](const auto& entry) {
        return entry->UpdateRequired(GetAnimationEventByName(events, entry->MethodName));
    });
}

std::vector<platform::AnimationEvent> AnimationEventsObject::GetAnimationEvents() const {
    std::vector<platform::AnimationEvent> events;
    for (const auto& entry : m_Events) {
        if (entry->IsActive) events.push_back(entry->GetAnimationEvent());
    }
    return events;
}

}  // namespace Vorn::World::inline Objects
