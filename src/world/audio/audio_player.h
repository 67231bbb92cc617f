#pragma once

#include <memory>

#include "framework/objects/timers.h"
#include "world/audio/sound_settings.h"

namespace Vorn::World::inline Objects {

/// A sound together with the timing of its impulses.
class AudioDataObject : public VornImpulsTimerObject, public SoundSettings {
public:
    static void Describe(platform::Type<AudioDataObject>& type);

    AudioDataObject() = default;
    explicit AudioDataObject(VornWorldBehaviour* component) : VornImpulsTimerObject(component) {}

    bool Loop = false;
    bool Break = false;  ///< An impulse interrupts a sound that is still playing.

    using VornImpulsTimerObject::Copy;
    void Copy(const AudioDataObject* source);
};

/// The sound of a behaviour rule or of a ground surface.
class AudioObject : public WithClipSelection<AudioDataObject, PreferAnotherClip> {
public:
    using WithClipSelection::WithClipSelection;
};

/// Plays a newly chosen clip at each impulse of the sound it was given. Its holder calls `Update` once a frame.
class AudioPlayerObject : public VornImpulsTimerObject {
public:
    AudioPlayerObject() = default;
    explicit AudioPlayerObject(VornWorldBehaviour* component) { AudioPlayerObject::Init(component); }

    void Init(VornWorldBehaviour* component) override;

    /// Added to the owner on first use.
    platform::AudioSource* Source() const { return m_AudioSource.On(Owner()); }
    SoundClip CurrentClip() const;

    /// Starts the sound's timer. A sound that is null, disabled or without clips stops the player.
    void Play(std::shared_ptr<AudioObject> data);
    /// An end sound that does not loop is left to play out, through further stops too, until the next sound begins.
    void Stop() override;
    void Action() override;

    void PlayLoop(AudioObject* data);
    void PlayOneShot(AudioObject* data);
    void Prepare(AudioObject& data);

private:
    /// Has the sound choose its next clip. If it has none to play, the player stops.
    bool DrawOrStop(AudioObject* data);
    /// The source, set up with the next clip; null when no new sound is to begin.
    platform::AudioSource* MakeWayFor(AudioObject* data);

    OwnAudioSource m_AudioSource;
    std::shared_ptr<AudioObject> m_AudioData;
    bool m_BeganOneShot = false;   ///< Since the last `Stop` was entered.
    bool m_PlaysEndSound = false;  ///< Whatever the source still plays is left over from a stop.
};

}  // namespace Vorn::World::inline Objects
