/*
 * Finds clips and states by name or index, for two kinds of component: clip players, which hold
 * states that each refer to a clip, and animators, whose clips belong to a controller. Lookups
 * that start from a scene object first find the component and then pass it to the overloads that
 * take one. Those overloads accept null, so a failed search needs no check in between. Nothing
 * here changes a component, and the raw pointers returned give the caller no ownership.
 */
#include "framework/tools/animation_tools.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/math/curve.h"

namespace Vorn::World::inline Utilities {
namespace AnimationTools {

using platform::AnimationClip;
using platform::AnimationState;
using platform::Animator;
using platform::ClipPlayer;

Animator* TryGetAnimatorComponent(const SceneObject* object) {
    return object ? object->GetComponentInChildren<Animator>() : nullptr;
}

ClipPlayer* TryGetAnimationComponent(const SceneObject* object) {
    return object ? object->GetComponentInChildren<ClipPlayer>() : nullptr;
}

bool HasAnimations(const SceneObject* object) {
    return GetAnimationClipCount(TryGetAnimationComponent(object)) > 0 ||
           GetAnimationClipCount(TryGetAnimatorComponent(object)) > 0;
}

int GetAnimationClipCount(const ClipPlayer* animation) { return animation ? animation->ClipCount() : 0; }

int GetAnimationClipCount(const Animator* animator) {
    // An animator without a controller counts as having no clips, which GetAnimationClipByIndex
    // relies on.
    return animator && animator->Controller() ? static_cast<int>(animator->Controller()->Clips().size()) : 0;
}

std::optional<ClipList> GetAnimationClips(const ClipPlayer* animation) {
    if (!animation) return std::nullopt;
    ClipList clips;
    // One entry for each state, in the order of the states, even if its clip is null or shared
    // with another state.
    for (const auto& state : animation->States()) clips.push_back(state->Clip);
    return clips;
}

std::optional<ClipList> GetAnimationClips(const Animator* animator) {
    if (!animator || !animator->Controller()) return std::nullopt;
    return animator->Controller()->Clips();
}

AnimationClip* GetAnimationClipByName(const ClipPlayer* animation, std::string_view name) {
    return GetAnimationClipByName(GetAnimationClips(animation), name);
}

AnimationClip* GetAnimationClipByName(const std::optional<ClipList>& clips, std::string_view name) {
    if (!clips) return nullptr;
    for (const auto& clip : *clips) {
        // Entries may be null, hence the first test. If several clips share the name, the first in
        // the list wins.
        if (clip && clip->Name() == name) return clip.get();
    }
    return nullptr;
}

AnimationClip* GetAnimationClipByAnimatorAndName(const Animator* animator, std::string_view name) {
    return GetAnimationClipByName(GetAnimationClips(animator), name);
}

AnimationClip* GetAnimationClipByIndex(const Animator* animator, int index) {
    // The count is 0 without an animator or controller, so this check also guards the dereferences
    // below.
    if (index < 0 || index >= GetAnimationClipCount(animator)) return nullptr;
    return animator->Controller()->Clips()[index].get();
}

std::optional<std::vector<AnimationState*>> GetAnimationStates(const ClipPlayer* animation) {
    if (!animation) return std::nullopt;
    std::vector<AnimationState*> states;
    for (const auto& state : animation->States()) states.push_back(state.get());
    return states;
}

AnimationState* GetAnimationStateByName(const ClipPlayer* animation, std::string_view name) {
    // Searches by the name of the state, whereas GetAnimationClipByName compares the names of
    // clips.
    return animation ? animation->FindState(name) : nullptr;
}

AnimationState* GetAnimationStateByName(const SceneObject* object, std::string_view name) {
    return GetAnimationStateByName(TryGetAnimationComponent(object), name);
}

AnimationState* GetAnimationStateByIndex(const SceneObject* object, int index) {
    const ClipPlayer* animation = TryGetAnimationComponent(object);
    // A null player has count 0, so every index is turned away. The bound is the clip count but
    // the index goes into the states, so the two must agree.
    if (index < 0 || index >= GetAnimationClipCount(animation)) return nullptr;
    return animation->States()[index].get();
}

std::string GetAnimationNameByIndex(const SceneObject* object, int index) {
    const AnimationState* state = GetAnimationStateByIndex(object, index);
    // An empty result can mean a bad index or a state with an empty name.
    return state ? state->Name : std::string();
}

bool CompareAnimationCurve(const platform::Curve* curve_1, const platform::Curve* curve_2) {
    // Two null curves do not count as equal.
    return curve_1 && curve_2 && *curve_1 == *curve_2;
}

}  // namespace AnimationTools
}  // namespace Vorn::World::inline Utilities
