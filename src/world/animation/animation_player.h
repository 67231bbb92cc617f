#pragma once

#include "framework/objects/settings_objects.h"
#include "world/animation/animation_data.h"

namespace platform {
class Animator;
class ClipPlayer;
}  // namespace platform

namespace Vorn::World::inline Objects {

/// Plays animation settings on the first animator or clip player on or below its owner.
class AnimationPlayerObject : public VornOwnerObject {
public:
    AnimationPlayerObject() = default;
    explicit AnimationPlayerObject(VornWorldBehaviour* component) { AnimationPlayerObject::Init(component); }

    void Init(VornWorldBehaviour* component) override;

    platform::ClipPlayer* AnimationComponent() const;
    platform::Animator* AnimatorComponent() const;

    void Play(AnimationDataObject* data);
    // Only animator parameters and custom animations are updated and stopped; all else plays on until replaced.
    void Update(AnimationDataObject* data) { Continue(data, false); }
    void Stop(AnimationDataObject* data) { Continue(data, true); }
    virtual void UpdateAnimatorParameter(AnimatorInterface& animator, bool stop);

    /// Puts the animator into playback mode, or else starts the clip player's default animation.
    void Play();
    /// Undoes `Play()`.
    void Break();

    Event<> OnCustomAnimation;
    Event<> OnCustomAnimationUpdate;  ///< Also raised when a custom animation stops.

private:
    void PlayOnAnimator(AnimatorInterface& settings);
    void PlayState(const AnimationInterface& settings);
    void PlayClip(const AnimationClipInterface& settings);
    void Continue(AnimationDataObject* data, bool stop);
    void ApplyValue(platform::Animator& animator, const AnimatorParameterObject& binding) const;

    mutable Ref<platform::ClipPlayer> m_Animation;
    mutable Ref<platform::Animator> m_Animator;
};

}  // namespace Vorn::World::inline Objects
