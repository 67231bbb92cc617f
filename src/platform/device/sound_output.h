#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"

namespace platform {

/// Lets the loudest of the voices that the audio sources are playing be heard. Without a sound card it warns once
/// and does nothing.
class SoundOutput {
public:
    SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput();

    void Update();

private:
    struct Sound;

    static std::vector<Sound> LoudestSounds();
    void Play(const Sound& sound);
    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip);

    ALCdevice* m_Device = nullptr;
    ALCcontext* m_Context = nullptr;
    std::map<std::uint64_t, ALuint> m_Channels;  ///< By voice.
    std::map<std::shared_ptr<AudioClip>, ALuint> m_Buffers;
};

}  // namespace platform
