#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/forward.h"

namespace platform {
class AnimationClip;
class Animator;
class ClipPlayer;
struct AnimationState;
struct Curve;
}  // namespace platform

/// Lookups over animators and clip players. Whatever is missing gives null, 0, false or no list at all.
namespace Vorn::World::inline Utilities {
namespace AnimationTools {

using ClipList = std::vector<std::shared_ptr<platform::AnimationClip>>;

// The first on the object or its active descendants.
platform::Animator* TryGetAnimatorComponent(const SceneObject* object);
platform::ClipPlayer* TryGetAnimationComponent(const SceneObject* object);
bool HasAnimations(const SceneObject* object);

int GetAnimationClipCount(const platform::ClipPlayer* animation);
int GetAnimationClipCount(const platform::Animator* animator);
std::optional<ClipList> GetAnimationClips(const platform::ClipPlayer* animation);
std::optional<ClipList> GetAnimationClips(const platform::Animator* animator);

// By the name of the clip, which need not be that of its state.
platform::AnimationClip* GetAnimationClipByName(const platform::ClipPlayer* animation, std::string_view name);
platform::AnimationClip* GetAnimationClipByName(const std::optional<ClipList>& clips, std::string_view name);
platform::AnimationClip* GetAnimationClipByAnimatorAndName(const platform::Animator* animator, std::string_view name);
platform::AnimationClip* GetAnimationClipByIndex(const platform::Animator* animator, int index);

std::optional<std::vector<platform::AnimationState*>> GetAnimationStates(const platform::ClipPlayer* animation);
platform::AnimationState* GetAnimationStateByName(const platform::ClipPlayer* animation, std::string_view name);
platform::AnimationState* GetAnimationStateByName(const SceneObject* object, std::string_view name);
platform::AnimationState* GetAnimationStateByIndex(const SceneObject* object, int index);
std::string GetAnimationNameByIndex(const SceneObject* object, int index);
/// Always empty.
inline std::string GetAnimatorStateName(const platform::Animator*, std::string_view /*name*/) { return {}; }

/// Key by key, without tolerance.
bool CompareAnimationCurve(const platform::Curve* curve_1, const platform::Curve* curve_2);

}  // namespace AnimationTools
}  // namespace Vorn::World::inline Utilities
