#pragma once

#include <memory>
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"

/// One-shot sounds whose pitch follows the time scale. Without a source or a clip, nothing plays.
class rk_AudioUtility {
public:
    using Sound = std::shared_ptr<platform::AudioClip>;

    static void PlaySound(platform::AudioSource* source, const Sound& sound, Vec2 pitch_range = Vec2::One());
    static void PlayRandomSound(platform::AudioSource* source, std::span<const Sound> sounds,
                                Vec2 pitch_range = Vec2::One());
};
