#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/objects/settings_objects.h"
#include "platform/animation/animation_clip.h"

namespace Vorn::World::inline Objects {

/// Mirrors one event of an animation clip.
class AnimationEventObject : public VornObject {
public:
    static void Describe(platform::Type<AnimationEventObject>& type);

    AnimationEventObject() = default;
    explicit AnimationEventObject(const platform::AnimationEvent* event) { Copy(event); }
    explicit AnimationEventObject(const AnimationEventObject* source) { Copy(source); }

    bool IsActive = false;  ///< Present in the clip's current list.
    bool UseCustomFunction = false;
    std::string MethodName;
    AnimationEventParameterType ParameterType = AnimationEventParameterType::None;
    std::string ParameterString;
    int ParameterInteger = 0;
    float ParameterFloat = 0;
    float Time = 0;  ///< Seconds into the clip.

    // Neither takes the parameter's kind, which becomes `None`.
    void Copy(const platform::AnimationEvent* event);
    void Copy(const AnimationEventObject* source);
    void Reset() override;

    void SetInfo(const BehaviourEventInfo* info);
    /// Takes the event's values and marks the entry as present in the clip.
    void SetAnimationEvent(const platform::AnimationEvent* event);
    /// Also fills `event`, when one is given.
    platform::AnimationEvent GetAnimationEvent(platform::AnimationEvent* event = nullptr) const;

    /// Whether the event is missing or differs. The answer is kept for `IsUpdateRequired`.
    bool UpdateRequired(const platform::AnimationEvent* event);
    bool IsUpdateRequired() const { return m_IsUpdateRequired; }

private:
    void TakeValues(const platform::AnimationEvent& event);

    bool m_IsUpdateRequired = false;
};

/// Mirrors the events of an animation clip, with one entry for each method name.
class AnimationEventsObject : public VornDataObject {
public:
    using Entries = SettingsList<AnimationEventObject>;
    using ClipEvents = std::span<const platform::AnimationEvent>;

    static void Describe(platform::Type<AnimationEventsObject>& type);

    AnimationEventsObject() = default;
    explicit AnimationEventsObject(const AnimationEventsObject* source);

    using VornDataObject::Copy;
    /// The two lists then share their entries. A null source empties the list.
    void Copy(const AnimationEventsObject* source);

    Entries& Events() { return m_Events; }
    const Entries& Events() const { return m_Events; }
    /// Takes copies of the entries. Null empties the list.
    void SetEvents(const Entries* entries) { CopyList(m_Events, entries); }

    static const platform::AnimationEvent* GetAnimationEventByName(ClipEvents events, std::string_view name);
    AnimationEventObject* GetAnimationEventData(std::string_view name) const;

    /// Adds an inactive entry, unless the name is empty or listed already.
    void AddAnimationDataEvent(const platform::AnimationEvent* event);
    /// Leaves exactly the entries active that the clip has, and adds those that are new, even without a name.
    void UpdateAnimationEvents(ClipEvents events);
    bool UpdateRequired(ClipEvents events);
    /// Made from the active entries.
    std::vector<platform::AnimationEvent> GetAnimationEvents() const;

private:
    Entries m_Events;
};

}  // namespace Vorn::World::inline Objects
