#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/animation/animation_events.h"
#include "world/animation/animator_parameter.h"

namespace Vorn::World::inline Objects {

/// How to drive an animator: by the name of a state, or through its parameters.
/// The parameters hold the timers of running triggers, so it is only ever passed by reference.
class AnimatorInterface {
public:
    using ParameterList = SettingsList<AnimatorParameterObject>;

    static void Describe(platform::Type<AnimatorInterface>& type);

    AnimatorInterface() = default;
    AnimatorInterface(const AnimatorInterface&) = delete;
    AnimatorInterface& operator=(const AnimatorInterface&) = delete;

    std::string StateName;
    std::string Name;  ///< For display only.
    int Index = 0;
    float Length = 0;  ///< Seconds.
    platform::WrapMode DefaultWrapMode{};
    bool AutoSpeed = false;
    float Speed = 0;
    float TransitionDuration = 0;  ///< A fraction of the state's length.
    bool AutoTransitionDuration = false;
    AnimatorControlType Type = AnimatorControlType::DIRECT;
    bool ApplyRootMotion = false;

    void Init();
    void Copy(const AnimatorInterface& other);

    ParameterList& Parameters() { return m_Parameters; }
    const ParameterList& Parameters() const { return m_Parameters; }
    void SetParameters(const ParameterList& parameters) { CopyParameters(parameters); }
    void CopyParameters(const ParameterList& parameters) { CopyList(m_Parameters, &parameters); }

private:
    ParameterList m_Parameters;
};

/// How to play a named state of a clip player.
struct AnimationInterface {
    static void Describe(platform::Type<AnimationInterface>& type);

    std::string Name;
    int Index = 0;
    float Length = 0;  ///< Seconds.
    platform::WrapMode wrapMode{};
    float DefaultSpeed = 0;
    platform::WrapMode DefaultWrapMode{};
    float Speed = 0;
    bool AutoSpeed = false;
    bool AutoTransitionDuration = false;
    float TransitionDuration = 0;  ///< Seconds.

    void Init();
    void Copy(const AnimationInterface& other) { *this = other; }
};

/// How to play a single clip on a clip player.
struct AnimationClipInterface {
    static void Describe(platform::Type<AnimationClipInterface>& type);

    std::shared_ptr<platform::AnimationClip> Clip;
    float TransitionDuration = 0;  ///< Seconds.
    bool AutoTransitionDuration = false;

    void Init();
    void Copy(const AnimationClipInterface& other) { *this = other; }
};

/// One animation to play. `InterfaceType` says which of the three descriptions counts.
class AnimationDataObject : public VornDataObject {
public:
    static void Describe(platform::Type<AnimationDataObject>& type);

    AnimationDataObject() = default;
    explicit AnimationDataObject(const AnimationDataObject* source) { Copy(source); }

    bool AllowInterfaceSelector = false;
    AnimationInterfaceType InterfaceType = AnimationInterfaceType::NONE;
    AnimatorInterface Animator;
    AnimationInterface Animation;
    AnimationClipInterface Clip;

    /// Sets working speeds and transitions; construction leaves them all 0.
    void Init();
    using VornDataObject::Copy;
    void Copy(const AnimationDataObject* source);

    AnimationEventsObject& Events() const { return *m_Events; }
    void SetEvents(const AnimationEventsObject* events) { Events().Copy(events); }

    bool IsValid() const;
    bool UseRootMotion() const;
    /// Seconds.
    float GetAnimationLength() const;
    std::string GetAnimationName() const;

private:
    Lazy<AnimationEventsObject> m_Events;
};

}  // namespace Vorn::World::inline Objects
