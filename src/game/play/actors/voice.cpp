/*
 * Loads a sound drawn at random and plays it on a source.
 */
#include "game/play/actors/voice.h"

#include "platform/audio/audio_source.h"
#include "platform/platform.h"

void Voice::PlayOn(platform::AudioSource* source) const {
    if (!source) return;
    // Paths must hold at least one entry; with three, the draw gives 0, 1 or 2.
    const std::string_view path = Paths[platform::Rng().Range(0, static_cast<int>(Paths.size()))];
    source->Clip = platform::LoadAsset<platform::AudioClip>(path);
    source->Volume = Volume;
    source->Play();
}

void Voice::PlayIfSilent(platform::AudioSource* source) const {
    if (source && !source->IsPlaying()) PlayOn(source);
}
