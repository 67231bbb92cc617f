#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/data/asset.h"

namespace platform {

/// A sound: `<path>.wav` in the content folder, as 8- or 16-bit PCM. Its channels are mixed down to one.
class AudioClip : public MediaAsset {
public:
    static std::shared_ptr<AudioClip> Silence(std::string name, float seconds);

    void Open() override;

    /// Seconds at a pitch of 1.
    float Length() const { return static_cast<float>(m_Samples.size()) / static_cast<float>(m_SampleRate); }
    int SampleRate() const { return m_SampleRate; }
    const std::vector<std::int16_t>& Samples() const { return m_Samples; }

private:
    std::vector<std::int16_t> m_Samples;
    int m_SampleRate = 8000;
};

}  // namespace platform
