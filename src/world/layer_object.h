#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// Names of physics layers, turned into a mask. Each holder decides what a list that is not `Enabled` means.
class LayerObject : public VornDataObject {
public:
    static void Describe(platform::Type<LayerObject>& type);

    LayerObject() = default;
    explicit LayerObject(platform::LayerMask default_mask) : m_DefaultLayerMask(default_mask) {}
    explicit LayerObject(std::string_view default_name) { SetDefaultLayerMaskByName(default_name); }
    /// A plain int is a layer's number, not a mask.
    explicit LayerObject(int default_index) { SetDefaultLayerMaskByIndex(default_index); }
    explicit LayerObject(const LayerObject* source) { Copy(source); }

    using VornDataObject::Copy;
    /// Leaves the cached mask as it is.
    void Copy(const LayerObject* source);

    platform::LayerMask DefaultLayerMask() const { return m_DefaultLayerMask; }
    void SetDefaultLayerMaskByMask(platform::LayerMask mask) { m_DefaultLayerMask = mask; }
    void SetDefaultLayerMaskByName(std::string_view name);
    void SetDefaultLayerMaskByIndex(int index);

    std::vector<std::string>& Layers() { return m_Layers; }
    const std::vector<std::string>& Layers() const { return m_Layers; }
    void SetLayers(std::vector<std::string> layers) { m_Layers = std::move(layers); }

    /// The default mask when the names give none. While the game runs, new names only count after `ResetLayerMask`.
    platform::LayerMask Mask() const;
    void ResetLayerMask() { m_LayerMask = 0; }
    /// The layer is taken modulo 32.
    bool Contains(int layer) const;
    /// `mask` without the listed layers.
    platform::LayerMask Ignore(platform::LayerMask mask) const;

private:
    platform::LayerMask m_DefaultLayerMask;
    std::vector<std::string> m_Layers;
    mutable platform::LayerMask m_LayerMask;  ///< 0 while nothing is cached.
};

}  // namespace Vorn::World::inline Objects
