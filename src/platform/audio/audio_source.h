#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace platform {

enum class AudioRolloff { Logarithmic, Linear };

/// One volume for all the sources that name it.
class AudioMixerGroup : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    float Volume = 1;
};

/// Plays sounds in unscaled time, with or without a sound card. They are heard from the main camera, and end when
/// the source is disabled.
class AudioSource : public Component {
public:
    /// One sound that is playing.
    struct Voice {
        std::uint64_t Id = 0;  ///< Never used twice in a run.
        std::shared_ptr<AudioClip> Clip;
        float Volume = 1;
        double Position = 0;  ///< Seconds into the clip.
        bool IsOneShot = false;
    };

    static void Describe(Type<AudioSource>& type);

    std::shared_ptr<AudioClip> Clip;
    std::shared_ptr<AudioMixerGroup> MixerGroup;
    float Volume = 1;
    float Pitch = 1;  ///< Also the speed; at 0 or less sounds are held.
    bool Loop = false;
    bool PlayOnEnable = false;
    float SpatialBlend = 0;   ///< 0 is heard alike everywhere, 1 from the object's place.
    float MinDistance = 1;    ///< Full volume within it.
    float MaxDistance = 500;  ///< The volume stops falling beyond it.
    AudioRolloff Rolloff = AudioRolloff::Logarithmic;

    /// Plays `Clip` from its start, in place of the last one played this way.
    void Play();
    /// Plays over whatever else is playing, and never loops. Null plays nothing.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1);
    /// Ends one-shots too.
    void Stop() { m_Voices.clear(); }
    /// One-shots count.
    bool IsPlaying() const { return !m_Voices.empty(); }

    const std::vector<Voice>& Voices() const { return m_Voices; }
    bool Loops(const Voice& voice) const { return Loop && !voice.IsOneShot; }
    /// The volume that is left at a listener's place.
    float GainAt(const Vec3& listener) const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;

    void PlayOneShotByPath(const std::string& path) { PlayOneShot(LoadAsset<AudioClip>(path)); }
    void StartVoice(std::shared_ptr<AudioClip> clip, float volume, bool is_one_shot);
    void Advance(float seconds);

    std::vector<Voice> m_Voices;
    bool m_IsListed = false;
};

/// The sources that have a voice.
std::vector<AudioSource*> PlayingSources();

}  // namespace platform
