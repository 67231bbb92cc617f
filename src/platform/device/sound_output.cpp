/*
 * Mirrors the voices of the playing audio sources onto OpenAL sources, here called channels.
 * Update ranks the audible voices, deletes the channels of those that have ended or fallen out of
 * the ranking, then starts or adjusts the rest. Gain is worked out before OpenAL sees it, so
 * OpenAL contributes direction, pitch and mixing. Sample buffers are made on first use and kept
 * until destruction.
 */
#include "platform/device/sound_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/log.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

constexpr std::size_t kMostChannels = 32;
constexpr float kFaintestGain = 0.002f;

/// The system's sound libraries each print pages about the cards that they did not find.
ALCdevice* OpenDeviceQuietly() {
    // The copy of the descriptor is what lets the error stream be restored. The redirection holds
    // for the whole process, so other threads' error output is lost meanwhile.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

}  // namespace

struct SoundOutput::Sound {
    // Both pointers are borrowed from the scene, so a Sound must not outlive the Update that made
    // it.
    const AudioSource* Source;
    const AudioSource::Voice* Voice;
    float Gain;
    Vec3 Direction;  ///< In the listener's frame; zero for a sound that comes from everywhere.
};

SoundOutput::SoundOutput() : m_Device(OpenDeviceQuietly()) {
    if (m_Device) m_Context = alcCreateContext(m_Device, nullptr);
    if (!m_Context) {
        LogWarning("No sound card could be opened, so the game is silent.");
        return;
    }
    alcMakeContextCurrent(m_Context);
    // GainAt already allows for distance; OpenAL's own falloff would apply it twice.
    alDistanceModel(AL_NONE);
}

SoundOutput::~SoundOutput() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses,
    // and both go while the context is current.
    for (const auto& [voice, channel] : m_Channels) alDeleteSources(1, &channel);
    for (const auto& [clip, buffer] : m_Buffers) alDeleteBuffers(1, &buffer);
    if (m_Context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
    }
    if (m_Device) alcCloseDevice(m_Device);
}

void SoundOutput::Update() {
    if (!m_Context) return;
    const std::vector<Sound> sounds = LoudestSounds();
    std::erase_if(m_Channels, [&](const auto& entry) {
        const bool has_ended =
            std::ranges::none_of(sounds, [&](const Sound& each) { return each.Voice->Id == entry.first; });
        if (has_ended) alDeleteSources(1, &entry.second);
        return has_ended;
    });
    for (const Sound& sound : sounds) Play(sound);
}

std::vector<SoundOutput::Sound> SoundOutput::LoudestSounds() {
    const Camera* listener = Camera::Main();
    const Vec3 ear = listener ? listener->GetTransform().Position() : Vec3::Zero();
    const Quat to_listener = listener ? listener->GetTransform().Rotation().Inverse() : Quat::Identity();

    std::vector<Sound> sounds;
    for (const AudioSource* source : PlayingSources()) {
        const Vec3 offset = source->SpatialBlend > 0 ? source->GetTransform().Position() - ear : Vec3::Zero();
        for (const AudioSource::Voice& voice : source->Voices()) {
            const float gain = source->GainAt(ear) * voice.Volume;
            // OpenAL accepts only a pitch above zero, so a source at zero or less is left out.
            if (gain >= kFaintestGain && source->Pitch > 0)
                sounds.push_back({source, &voice, gain, to_listener * offset});
        }
    }
    // A stable sort keeps equally loud voices in their order, so the cut at the limit does not
    // depend on chance.
    std::ranges::stable_sort(sounds, std::ranges::greater(), &Sound::Gain);
    if (sounds.size() > kMostChannels) sounds.resize(kMostChannels);
    return sounds;
}

void SoundOutput::Play(const Sound& sound) {
    const auto [entry, is_new] = m_Channels.try_emplace(sound.Voice->Id);
    ALuint& channel = entry->second;
    if (is_new) alGenSources(1, &channel);
    alSourcef(channel, AL_GAIN, sound.Gain);
    alSourcef(channel, AL_PITCH, sound.Source->Pitch);
    alSourcei(channel, AL_LOOPING, sound.Source->Loops(*sound.Voice));
    // OpenAL's default listener looks along negative z, while here forward is positive z.
    alSource3f(channel, AL_POSITION, sound.Direction.x, sound.Direction.y, -sound.Direction.z);
    // Everything above follows the voice in each update; the clip and the start are set once.
    if (!is_new) return;
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(sound.Voice->Clip)));
    // A voice that was cut for loudness and comes back resumes at its current position rather than
    // at its beginning.
    alSourcef(channel, AL_SEC_OFFSET, static_cast<float>(sound.Voice->Position));
    alSourcePlay(channel);
}

ALuint SoundOutput::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    const auto [entry, is_new] = m_Buffers.try_emplace(clip);
    if (!is_new) return entry->second;
    const std::vector<std::int16_t>& samples = clip->Samples();
    alGenBuffers(1, &entry->second);
    // The format is mono because OpenAL places only mono buffers in space.
    alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip->SampleRate());
    return entry->second;
}

}  // namespace platform
