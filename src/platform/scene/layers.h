#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kWaterLayer = 4;

/// The mask of one layer; 0 for a number that is no layer.
constexpr int LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << layer) : 0; }

/// Bit n for layer n. Scene data gives a number, a list of layer names, or `{"except": [names]}`.
struct LayerMask {
    int Bits = 0;

    constexpr LayerMask(int bits = 0) : Bits(bits) {}
    constexpr operator int() const { return Bits; }
    constexpr bool Contains(int layer) const { return (Bits & LayerBit(layer)) != 0; }
};

inline constexpr LayerMask kAllLayers = -1;
inline constexpr LayerMask kDefaultRayLayers = ~LayerBit(kIgnoreRaycastLayer);

/// -1 for an unknown name. Beyond the built-in ones, the content's layers.json names them.
int LayerFromName(std::string_view name);

}  // namespace platform
