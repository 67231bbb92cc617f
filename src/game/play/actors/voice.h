#pragma once

#include <span>
#include <string_view>

namespace platform {
class AudioSource;
}

/// Sounds by their paths, of which one is drawn each time.
struct Voice {
    std::span<const std::string_view> Paths;
    float Volume = 1;

    /// Cuts off the clip that the source was playing. Null stays silent.
    void PlayOn(platform::AudioSource* source) const;
    void PlayIfSilent(platform::AudioSource* source) const;
};
