/*
 * Does the work that the sound players share: drawing clips, putting settings on an audio source
 * and adding that source to the owner. The two ways of choosing a clip run through one loop and
 * differ in how many draws they allow.
 */
#include "world/audio/sound_settings.h"

#include <algorithm>
#include <limits>

namespace Vorn::World::inline Objects {

namespace {

constexpr int kDrawsToAvoidRepeatedClip = 5;

SoundClip ChooseSoundClip(const SoundClips& clips, SoundClip& selected, int max_draws) {
    if (clips.empty()) return nullptr;
    SoundClip drawn = DrawClip(clips);
    // A placeholder ends the drawing as well. The clip chosen before then stays selected and is
    // given back.
    for (int draws = 1; draws < max_draws && drawn && drawn == selected; ++draws) drawn = DrawClip(clips);
    if (drawn) selected = drawn;
    return selected;
}

}  // namespace

const SoundClip& DrawClip(const SoundClips& clips) {
    return clips[platform::Rng().Range(0, static_cast<int>(clips.size()))];
}

SoundClip PreferAnotherClip(const SoundClips& clips, SoundClip& selected) {
    return ChooseSoundClip(clips, selected, clips.size() > 1 ? kDrawsToAvoidRepeatedClip : 1);
}

SoundClip InsistOnAnotherClip(const SoundClips& clips, SoundClip& selected) {
    // Unlimited draws need an entry that differs: for A, A with A selected the count is 2 of 2,
    // and a single draw has to do.
    const bool has_another = std::ranges::count(clips, selected) < std::ssize(clips);
    return ChooseSoundClip(clips, selected, has_another ? std::numeric_limits<int>::max() : 1);
}

void SoundSettings::ApplyTo(platform::AudioSource& source) const {
    source.Volume = Volume;
    // A draw of 1.2 at a time scale of 0.5 gives a pitch of 0.6, which is not adjusted until the
    // next call.
    source.Pitch = platform::Rng().Range(MinPitch, MaxPitch) * platform::TimeScale();
    source.Rolloff = RolloffMode;
    source.MinDistance = MinDistance;
    source.MaxDistance = MaxDistance;
    source.SpatialBlend = 1;
    if (MixerGroup) source.MixerGroup = MixerGroup;
}

platform::AudioSource* OwnAudioSource::On(SceneObject* owner) const {
    // The first owner gets the source, and while it lasts later calls give the same one, whatever
    // owner they name.
    if (!m_Source && owner && platform::IsPlaying()) m_Source = &owner->AddComponent<platform::AudioSource>();
    return m_Source;
}

void SetNeutral(platform::AudioSource& source) {
    source.Volume = 0.5f;
    source.Pitch = 1;
    source.Rolloff = platform::AudioRolloff::Logarithmic;
    source.MinDistance = 10;
    source.MaxDistance = 100;
    source.SpatialBlend = 1;
}

bool HoldsClip(const platform::AudioSource& source, const platform::AudioClip& clip) {
    return source.Clip && source.Clip->Name() == clip.Name();
}

}  // namespace Vorn::World::inline Objects
