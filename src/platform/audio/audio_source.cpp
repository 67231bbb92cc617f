/*
 * Keeps track of which sounds are playing and how far along they are, without producing any sound
 * itself. Starting a voice puts its source on the list in `AudioSystem`; at the start of each
 * frame the system advances the listed sources and drops those with no voice left. `m_IsListed`
 * mirrors that list, so a source is not entered twice, even when it is stopped and played again
 * within a frame.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "platform/scene/describe.h"
#include "platform/scene/engine.h"

namespace platform {

/// Advances the sources that have a voice; silent ones cost nothing.
class AudioSystem : public System {
public:
    void BeginFrame() override {
        std::erase_if(Sources, [](AudioSource* source) {
            if (!source) return true;
            source->Advance(UnscaledFrameTime());
            // Cleared together with the removal, so that the next voice lists the source again.
            source->m_IsListed = source->IsPlaying();
            return !source->m_IsListed;
        });
    }

    std::vector<Ref<AudioSource>> Sources;
    std::uint64_t LastVoiceId = 0;
};

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) { type.Fields(FRACTION_FIELD(Volume)); }

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Fields(FIELD(Clip), FIELD(MixerGroup), FRACTION_FIELD(Volume), FIELD(Pitch), FIELD(Loop), FIELD(PlayOnEnable),
                FRACTION_FIELD(SpatialBlend), AMOUNT_FIELD(MinDistance), AMOUNT_FIELD(MaxDistance), FIELD(Rolloff));
    // The method described as `PlayOneShot` is the one that takes an asset path, not a clip.
    type.Methods(METHOD(Play), METHOD(Stop), METHOD_AS("PlayOneShot", PlayOneShotByPath));
    type.Properties(GETTER(IsPlaying));
}

void AudioSource::Play() {
    // Done before the new voice is tried, so the old sound ends even when `Clip` is null or the
    // source is disabled.
    std::erase_if(m_Voices, [](const Voice& voice) { return !voice.IsOneShot; });
    StartVoice(Clip, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume) {
    StartVoice(std::move(clip), volume, true);
}

float AudioSource::GainAt(const Vec3& listener) const {
    const float distance = std::min(Distance(listener, GetTransform().Position()), MaxDistance);
    float falloff = 1;
    if (distance > MinDistance) {
        falloff =
            Rolloff == AudioRolloff::Linear ? InverseLerp(MaxDistance, MinDistance, distance) : MinDistance / distance;
    }
    return Clamp01(Volume) * Lerp(1, falloff, SpatialBlend) * (MixerGroup ? MixerGroup->Volume : 1);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::StartVoice(std::shared_ptr<AudioClip> clip, float volume, bool is_one_shot) {
    // From here on every voice has a clip, which `Advance` relies on when it asks for the length
    // without a check.
    if (!clip || !IsEnabled() || !Object().IsActive()) return;
    AudioSystem& system = Engine::State<AudioSystem>();
    m_Voices.push_back({++system.LastVoiceId, std::move(clip), volume, 0, is_one_shot});
    if (!std::exchange(m_IsListed, true)) system.Sources.emplace_back(this);
}

void AudioSource::Advance(float seconds) {
    for (Voice& voice : m_Voices) {
        voice.Position += seconds * std::max(Pitch, 0.0f);
        // Wrapping comes before the removal below, so a looping voice does not end: at 2.25
        // seconds into a 2-second clip it goes on from 0.25. An empty clip is not wrapped, as
        // `fmod` by zero gives no number, and is removed instead.
        if (Loops(voice) && voice.Clip->Length() > 0) voice.Position = std::fmod(voice.Position, voice.Clip->Length());
    }
    std::erase_if(m_Voices, [](const Voice& voice) { return voice.Position >= voice.Clip->Length(); });
}

std::vector<AudioSource*> PlayingSources() {
    std::vector<AudioSource*> playing;
    for (AudioSource* source : Engine::State<AudioSystem>().Sources) {
        // `Stop` empties a source at once, but it stays listed until the next frame begins.
        if (source && source->IsPlaying()) playing.push_back(source);
    }
    return playing;
}

}  // namespace platform
