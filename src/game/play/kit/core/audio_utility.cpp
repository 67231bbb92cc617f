/*
 * Plays one-shot sounds on a given source; the random variant picks a clip and hands over to the
 * plain one.
 */
#include "game/play/kit/core/audio_utility.h"

void rk_AudioUtility::PlaySound(platform::AudioSource* source, const Sound& sound, Vec2 pitch_range) {
    if (!source || !sound) return;
    // The default range skips the random draw and gives pitch 1; at time scale 0.5 the source is
    // then set to 0.5.
    const float pitch = pitch_range == Vec2::One() ? 1 : platform::Rng().Range(pitch_range.x, pitch_range.y);
    source->Pitch = pitch * platform::TimeScale();
    source->PlayOneShot(sound);
}

void rk_AudioUtility::PlayRandomSound(platform::AudioSource* source, std::span<const Sound> sounds, Vec2 pitch_range) {
    if (!source || sounds.empty()) return;
    PlaySound(source, sounds[platform::Rng().Range(0, static_cast<int>(sounds.size()))], pitch_range);
}
