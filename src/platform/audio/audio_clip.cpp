/*
 * Turns a RIFF/WAVE file into one channel of signed 16-bit samples, or makes a clip of silence
 * without a file. The format and the data are looked up by two separate walks over the chunks, so
 * their order in the file does not matter. Each frame, one sample per channel, then becomes one
 * averaged sample. A file that fails the checks throws before the clip's samples or rate are
 * touched.
 */
#include "platform/audio/audio_clip.h"

#include <optional>
#include <string_view>

#include "platform/math/scalar.h"
#include "platform/scene/data/content.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

struct WaveFormat {
    std::size_t Channels = 0;
    std::size_t SampleBytes = 0;
    int SampleRate = 0;
};

// Goes from the last byte to the first, so the first ends up lowest: 44 AC in hex becomes 0xAC44,
// or 44100. Four bytes fill the result.
std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return value;
}

/// Nothing when the chunk is absent or cut short.
std::optional<std::string_view> FindWaveChunk(std::string_view file, std::string_view id) {
    constexpr std::size_t kFileHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    if (file.size() < kFileHeader || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return std::nullopt;
    for (std::size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const std::size_t size = LittleEndian(file.substr(at + 4, 4));
        // Cannot wrap below zero, since the loop condition has just shown that the header fits.
        if (size > file.size() - at - kChunkHeader) return std::nullopt;
        if (file.substr(at, 4) == id) return file.substr(at + kChunkHeader, size);
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += kChunkHeader + size + size % 2;
    }
    return std::nullopt;
}

std::optional<WaveFormat> ReadWaveFormat(std::string_view file) {
    constexpr std::uint32_t kPcm = 1;
    const std::string_view chunk = FindWaveChunk(file, "fmt ").value_or("");
    // An absent chunk has become an empty view and fails the size test, which also keeps the fixed
    // offsets below in range.
    if (chunk.size() < 16 || LittleEndian(chunk.substr(0, 2)) != kPcm) return std::nullopt;
    const std::uint32_t bits = LittleEndian(chunk.substr(14, 2));
    const WaveFormat format{LittleEndian(chunk.substr(2, 2)), bits / 8,
                            static_cast<int>(LittleEndian(chunk.substr(4, 4)))};
    // Zero channels would make the later divisions divide by zero. A rate too large for an int
    // turns negative in the cast and is refused here too.
    if (format.Channels == 0 || format.SampleRate <= 0 || (bits != 8 && bits != 16)) return std::nullopt;
    return format;
}

std::int16_t MixDown(std::string_view frame, const WaveFormat& format) {
    std::int64_t sum = 0;
    for (std::size_t at = 0; at < frame.size(); at += format.SampleBytes) {
        const std::uint32_t raw = LittleEndian(frame.substr(at, format.SampleBytes));
        // 8-bit samples are unsigned around 128, so 0 becomes -32768 and 255 becomes 32512. 16-bit
        // ones only need their sign back: 0xFFFF becomes -1.
        sum += format.SampleBytes == 1 ? (static_cast<int>(raw) - 128) * 256 : static_cast<std::int16_t>(raw);
    }
    // The divisor is made signed because an unsigned one would turn a negative sum into a huge
    // positive number. An average of 16-bit values fits in 16 bits again.
    return static_cast<std::int16_t>(sum / static_cast<std::int64_t>(format.Channels));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(std::move(name));
    // A negative length gives an empty clip; 1.5 seconds at the default rate of 8000 gives 12000
    // zero samples.
    clip->m_Samples.resize(RoundToInt(Clamp(seconds, 0, kInfinity) * static_cast<float>(clip->m_SampleRate)));
    return clip;
}

void AudioClip::Open() {
    const std::string file = Engine::State<Content>().ReadFile(Path() + ".wav");
    const std::optional<WaveFormat> format = ReadWaveFormat(file);
    // A view into `file`, which must therefore live until the last frame is mixed.
    const std::optional<std::string_view> data = FindWaveChunk(file, "data");
    if (!format || !data) throw DataError(Path() + ".wav: not a whole 8- or 16-bit PCM sound");

    const std::size_t frame_bytes = format->Channels * format->SampleBytes;
    m_SampleRate = format->SampleRate;
    // The division drops an unfinished last frame: 10 bytes in frames of 4 give 2 samples.
    m_Samples.resize(data->size() / frame_bytes);
    for (std::size_t i = 0; i < m_Samples.size(); ++i) {
        m_Samples[i] = MixDown(data->substr(i * frame_bytes, frame_bytes), *format);
    }
}

}  // namespace platform
