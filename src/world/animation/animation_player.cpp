#include "world/animation/animation_player.h"

#include "framework/components/world_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"

namespace Vorn::World::inline Objects {

void AnimationPlayerObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    if (!Owner()) return;
    m_Animation = Owner()->GetComponentInChildren<platform::ClipPlayer>();
    m_Animator = Owner()->GetComponentInChildren<platform::Animator>();
}

platform::ClipPlayer* AnimationPlayerObject::AnimationComponent() const {
    if (!m_Animation && Owner()) m_Animation = Owner()->GetComponentInChildren<platform::ClipPlayer>();
    return m_Animation;
}

platform::Animator* AnimationPlayerObject::AnimatorComponent() const {
    if (!m_Animator && Owner()) m_Animator = Owner()->GetComponentInChildren<platform::Animator>();
    return m_Animator;
}

void AnimationPlayerObject::Play(AnimationDataObject* data) {
    if (!data || !data->Enabled) return;
    switch (data->InterfaceType) {
        case AnimationInterfaceType::ANIMATOR: PlayOnAnimator(data->Animator); break;
        case AnimationInterfaceType::LEGACY: PlayState(data->Animation); break;
        case AnimationInterfaceType::CLIP: PlayClip(data->Clip); break;
        case AnimationInterfaceType::CUSTOM: OnCustomAnimation(); break;
        case AnimationInterfaceType::NONE: break;
    }
}

void AnimationPlayerObject::PlayOnAnimator(AnimatorInterface& settings) {
    platform::Animator* animator = AnimatorComponent();
    if (!animator) return;
    if (settings.Type == AnimatorControlType::ADVANCED) {
        animator->ApplyRootMotion = settings.ApplyRootMotion;
        UpdateAnimatorParameter(settings, false);
    } else if (settings.Type == AnimatorControlType::DIRECT) {
        // A random start keeps a crowd out of step.
        animator->CrossFade(settings.StateName, settings.TransitionDuration, platform::Rng().Value());
        animator->Speed = settings.Speed;
    }
}

void AnimationPlayerObject::PlayState(const AnimationInterface& settings) {
    platform::ClipPlayer* player = AnimationComponent();
    platform::AnimationState* state = player ? player->FindState(settings.Name) : nullptr;
    if (!state) return;
    state->Wrap = settings.wrapMode;
    state->Speed = settings.Speed;
    player->CrossFade(settings.Name, settings.TransitionDuration);
}

void AnimationPlayerObject::PlayClip(const AnimationClipInterface& settings) {
    platform::ClipPlayer* player = AnimationComponent();
    if (!player || !settings.Clip) return;
    player->AddClip(settings.Clip, settings.Clip->Name());
    player->CrossFade(settings.Clip->Name(), settings.TransitionDuration);
}

void AnimationPlayerObject::Continue(AnimationDataObject* data, bool stop) {
    if (!data || !data->Enabled) return;
    if (data->InterfaceType == AnimationInterfaceType::CUSTOM) {
        OnCustomAnimationUpdate();
    } else if (data->InterfaceType == AnimationInterfaceType::ANIMATOR &&
               data->Animator.Type == AnimatorControlType::ADVANCED) {
        UpdateAnimatorParameter(data->Animator, stop);
    }
}

void AnimationPlayerObject::UpdateAnimatorParameter(AnimatorInterface& animator, bool stop) {
    platform::Animator* component = AnimatorComponent();
    if (!component) return;
    for (const auto& binding : animator.Parameters()) {
        if (!binding->Enabled) continue;
        if (binding->Type == platform::AnimatorParameterType::Trigger) {
            const bool fires = stop ? binding->End() : binding->Start() || binding->Update();
            if (fires) component->SetTrigger(binding->HashId());
        } else if (binding->UseEnd == stop) {
            ApplyValue(*component, *binding);
        }
    }
}

void AnimationPlayerObject::ApplyValue(platform::Animator& animator, const AnimatorParameterObject& binding) const {
    const VornWorldBehaviour* live = binding.UseDynamicValue ? OwnerComponent() : nullptr;
    const int key = binding.HashId();
    switch (binding.Type) {
        case platform::AnimatorParameterType::Float:
            animator.SetFloat(key, live ? live->GetDynamicFloatValue(binding.FloatValueType) : binding.FloatValue);
            break;
        case platform::AnimatorParameterType::Int:
            animator.SetInteger(key,
                                live ? live->GetDynamicIntegerValue(binding.IntegerValueType) : binding.IntegerValue);
            break;
        case platform::AnimatorParameterType::Bool:
            animator.SetBool(key, live ? live->GetDynamicBooleanValue(binding.BooleanValueType) : binding.BooleanValue);
            break;
        case platform::AnimatorParameterType::Trigger: break;
    }
}

void AnimationPlayerObject::Play() {
    if (platform::Animator* animator = AnimatorComponent()) {
        animator->StartPlayback();
    } else if (platform::ClipPlayer* player = AnimationComponent(); player && !player->IsPlaying()) {
        player->Play();
    }
}

void AnimationPlayerObject::Break() {
    if (platform::Animator* animator = AnimatorComponent()) {
        animator->StopPlayback();
    } else if (platform::ClipPlayer* player = AnimationComponent()) {
        player->Stop();
    }
}

}  // namespace Vorn::World::inline Objects
