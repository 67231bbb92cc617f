/*
 * Plays a sound on a timer: impulses come in through `Action`, which draws a clip, sets the source
 * up and starts it as a loop or a one-shot. `Play` hands the sound over and starts the timer, and
 * `Stop` lets the sound go. Two flags note whether the source is still playing out a sound begun
 * during a stop, which the next sound may cut off.
 */
#include "world/audio/audio_player.h"

#include "world/audio/describe_sound.h"

namespace Vorn::World::inline Objects {

void AudioDataObject::Describe(platform::Type<AudioDataObject>& type) {
    type.Extends<VornImpulsTimerObject>();
    DescribeSound(type);
    type.Fields(FIELD(Loop), FIELD(Break));
}

void AudioDataObject::Copy(const AudioDataObject* source) {
    if (!source || source == this) return;
    VornImpulsTimerObject::Copy(source);
    CopySound(*source);
    Loop = source->Loop;
    Break = source->Break;
}

void AudioPlayerObject::Init(VornWorldBehaviour* component) {
    VornImpulsTimerObject::Init(component);
    if (platform::AudioSource* source = Source()) SetNeutral(*source);
}

SoundClip AudioPlayerObject::CurrentClip() const { return Source() ? Source()->Clip : nullptr; }

void AudioPlayerObject::Play(std::shared_ptr<AudioObject> data) {
    const platform::AudioSource* source = Source();
    if (!source || !DrawOrStop(data.get())) return;
    // If the same sound comes up with the clip the source already holds, its run goes on
    // undisturbed. Any other draw starts the timer over.
    if (data == m_AudioData && HoldsClip(*source, *data->Selected())) return;

    // In this order the end impulse of the run that is cut short is judged by the new sound, and plays it.
    m_AudioData = data;
    SetImpulseData(data.get());
    Start();
}

void AudioPlayerObject::Stop() {
    m_BeganOneShot = false;
    // An impulse that comes during the base class's stop still needs the sound, which is therefore
    // let go of only afterwards.
    VornImpulsTimerObject::Stop();
    if (m_BeganOneShot) m_PlaysEndSound = true;
    m_AudioData = nullptr;

    platform::AudioSource* source = Source();
    if (!source) return;
    if (!m_PlaysEndSound) source->Stop();
    source->Clip = nullptr;
}

void AudioPlayerObject::Action() {
    const std::shared_ptr<AudioObject> data = m_AudioData;  // Playing may stop the player, which lets go of it.
    if (!data || !data->Enabled || !data->Selected()) return;
    if (data->Loop) {
        PlayLoop(data.get());
    } else {
        PlayOneShot(data.get());
    }
}

void AudioPlayerObject::PlayLoop(AudioObject* data) {
    if (platform::AudioSource* source = MakeWayFor(data)) source->Play();
}

void AudioPlayerObject::PlayOneShot(AudioObject* data) {
    platform::AudioSource* source = MakeWayFor(data);
    if (!source) return;
    source->PlayOneShot(data->Selected());
    m_BeganOneShot = true;
}

void AudioPlayerObject::Prepare(AudioObject& data) {
    platform::AudioSource* source = Source();
    if (!source || !data.Enabled || !data.Selected()) return;
    source->Clip = data.Selected();
    source->Loop = data.Loop;
    data.ApplyTo(*source);
}

bool AudioPlayerObject::DrawOrStop(AudioObject* data) {
    if (data && data->Enabled && data->GetNextClip()) return true;
    Stop();
    return false;
}

platform::AudioSource* AudioPlayerObject::MakeWayFor(AudioObject* data) {
    platform::AudioSource* source = Source();
    // The draw comes before the test for playing, so a sound that was disabled or emptied
    // meanwhile stops the player.
    if (!source || !DrawOrStop(data)) return nullptr;
    // Without `Break` a playing clip outlasts the impulses: with one a second and a clip of 2.5
    // seconds, those at 1 and 2 pass and the one at 3 plays.
    if (source->IsPlaying() && !data->Break && !m_PlaysEndSound) return nullptr;
    m_PlaysEndSound = false;
    source->Stop();
    Prepare(*data);
    return source;
}

}  // namespace Vorn::World::inline Objects
