#include "world/animation/animation_data.h"

#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

namespace {

constexpr float kDefaultAnimationTransition = 0.05f;

}  // namespace

void AnimatorInterface::Describe(platform::Type<AnimatorInterface>& type) {
    type.Fields(FIELD(m_Parameters), FIELD(StateName), FIELD(Name), FIELD(Index), FIELD(Length), FIELD(DefaultWrapMode),
                FIELD(AutoSpeed), FIELD(Speed), FIELD(TransitionDuration), FIELD(AutoTransitionDuration), FIELD(Type),
                FIELD(ApplyRootMotion));
}

void AnimatorInterface::Init() {
    AutoSpeed = false;
    Speed = 1;
    TransitionDuration = kDefaultAnimationTransition;
}

void AnimatorInterface::Copy(const AnimatorInterface& other) {
    StateName = other.StateName;
    Name = other.Name;
    Index = other.Index;
    Length = other.Length;
    DefaultWrapMode = other.DefaultWrapMode;
    AutoSpeed = other.AutoSpeed;
    Speed = other.Speed;
    TransitionDuration = other.TransitionDuration;
    AutoTransitionDuration = other.AutoTransitionDuration;
    Type = other.Type;
    ApplyRootMotion = other.ApplyRootMotion;
    CopyParameters(other.m_Parameters);
}

void AnimationInterface::Describe(platform::Type<AnimationInterface>& type) {
    type.Fields(FIELD(Name), FIELD(Index), FIELD(Length), FIELD(wrapMode), FIELD(DefaultSpeed), FIELD(DefaultWrapMode),
                FIELD(Speed), FIELD(AutoSpeed), FIELD(AutoTransitionDuration), FIELD(TransitionDuration));
}

void AnimationInterface::Init() {
    AutoSpeed = false;
    AutoTransitionDuration = false;
    Speed = 1;
    TransitionDuration = kDefaultAnimationTransition;
}

void AnimationClipInterface::Describe(platform::Type<AnimationClipInterface>& type) {
    type.Fields(FIELD(Clip), FIELD(TransitionDuration), FIELD(AutoTransitionDuration));
}

void AnimationClipInterface::Init() { TransitionDuration = kDefaultAnimationTransition; }

void AnimationDataObject::Describe(platform::Type<AnimationDataObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(AllowInterfaceSelector), FIELD(InterfaceType), FIELD(Animator), FIELD(Animation), FIELD(Clip),
                FIELD(m_Events));
}

void AnimationDataObject::Init() {
    Animator.Init();
    Animation.Init();
    Clip.Init();
}

void AnimationDataObject::Copy(const AnimationDataObject* source) {
    if (!source || source == this) return;
    VornDataObject::Copy(source);
    AllowInterfaceSelector = source->AllowInterfaceSelector;
    InterfaceType = source->InterfaceType;
    Animator.Copy(source->Animator);
    Animation.Copy(source->Animation);
    Clip.Copy(source->Clip);
    SetEvents(&source->Events());
}

bool AnimationDataObject::IsValid() const { return Enabled && InterfaceType != AnimationInterfaceType::NONE; }

bool AnimationDataObject::UseRootMotion() const {
    return InterfaceType == AnimationInterfaceType::ANIMATOR && Animator.ApplyRootMotion;
}

float AnimationDataObject::GetAnimationLength() const {
    switch (InterfaceType) {
        case AnimationInterfaceType::ANIMATOR: return Animator.Length;
        case AnimationInterfaceType::LEGACY: return Animation.Length;
        case AnimationInterfaceType::CLIP: return Clip.Clip ? Clip.Clip->Length : 0;
        default: return 0;
    }
}

std::string AnimationDataObject::GetAnimationName() const {
    switch (InterfaceType) {
        case AnimationInterfaceType::ANIMATOR: return Animator.Name;
        case AnimationInterfaceType::LEGACY: return Animation.Name;
        case AnimationInterfaceType::CLIP: return Clip.Clip ? Clip.Clip->Name() : "";
        default: return "";
    }
}

}  // namespace Vorn::World::inline Objects
