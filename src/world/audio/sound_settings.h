#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/forward.h"
#include "platform/audio/audio_source.h"

namespace Vorn::World::inline Objects {

using SoundClip = std::shared_ptr<platform::AudioClip>;
/// A null entry is a placeholder.
using SoundClips = std::vector<SoundClip>;

/// The clips of a sound and how a source is to play them: what timed sounds, direct sounds and footsteps share.
class SoundSettings {
public:
    float Volume = 0.5f;
    float MinPitch = 1;
    float MaxPitch = 1.5f;
    float PitchMaximum = 10;
    float MinDistance = 2;  ///< Full volume within it.
    float MaxDistance = 7;  ///< The volume stops falling beyond it.
    float DistanceMaximum = 7;
    platform::AudioRolloff RolloffMode = platform::AudioRolloff::Logarithmic;
    std::shared_ptr<platform::AudioMixerGroup> MixerGroup;  ///< Null leaves the source's own.

    SoundClips& Clips() { return m_Clips; }
    const SoundClips& Clips() const { return m_Clips; }

    /// Sets all but the clip and looping. The pitch is drawn anew, and follows the time scale.
    void ApplyTo(platform::AudioSource& source) const;

protected:
    /// Defined in describe_sound.h.
    template <class Sound>
    static void DescribeSound(platform::Type<Sound>& type);

    void CopySound(const SoundSettings& source) { *this = source; }

private:
    SoundClips m_Clips;
};

/// Any entry of a list that is not empty.
const SoundClip& DrawClip(const SoundClips& clips);

// The two ways to choose the next clip. Both leave `selected` as it is when they draw a placeholder, and give null
// for an empty list.

/// Tries five times to draw another clip than `selected`.
SoundClip PreferAnotherClip(const SoundClips& clips, SoundClip& selected);
/// Draws until it has another clip than `selected`, if the list holds one.
SoundClip InsistOnAnotherClip(const SoundClips& clips, SoundClip& selected);

/// Adds the memory of the clip chosen last to a class of sound settings.
template <class Data, SoundClip (*Choose)(const SoundClips&, SoundClip&)>
class WithClipSelection : public Data {
public:
    using Data::Data;

    /// Chooses one if none has been chosen yet.
    const SoundClip& Selected() {
        if (!m_Selected) GetNextClip();
        return m_Selected;
    }
    SoundClip GetNextClip() { return Choose(this->Clips(), m_Selected); }

    void AddClip(SoundClip clip) {
        if (clip) this->Clips().push_back(std::move(clip));
    }
    /// Adds a placeholder.
    void AddClip() { this->Clips().emplace_back(); }
    void DeleteClip(int index) {
        SoundClips& clips = this->Clips();
        if (index >= 0 && index < std::ssize(clips)) clips.erase(clips.begin() + index);
    }

private:
    SoundClip m_Selected;
};

/// The audio source that a player adds to its owner for its own use.
class OwnAudioSource {
public:
    /// Null while there is no owner to add it to, or the game is not running.
    platform::AudioSource* On(SceneObject* owner) const;

private:
    mutable Ref<platform::AudioSource> m_Source;
};

/// The set-up of a source that has been given no sound.
void SetNeutral(platform::AudioSource& source);
/// Clips are told apart by name.
bool HoldsClip(const platform::AudioSource& source, const platform::AudioClip& clip);

}  // namespace Vorn::World::inline Objects
