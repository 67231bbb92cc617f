/*
 * Builds a physics layer mask from a list of layer names, with a default mask beside it. The
 * result is kept in a mutable cache, which is passed back in on the next call.
 */
#include "world/layer_object.h"

#include "framework/tools/system_tools.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void LayerObject::Describe(platform::Type<LayerObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(m_DefaultLayerMask), FIELD(m_Layers));
}

void LayerObject::Copy(const LayerObject* source) {
    if (!source) return;
    VornDataObject::Copy(source);
    m_Layers = source->m_Layers;
    m_DefaultLayerMask = source->m_DefaultLayerMask;
}

void LayerObject::SetDefaultLayerMaskByName(std::string_view name) {
    m_DefaultLayerMask = platform::LayerBit(platform::LayerFromName(name));
}

void LayerObject::SetDefaultLayerMaskByIndex(int index) {
    // The bit mask wraps the index into the 32 layers: 33 gives layer 1 and -1 gives layer 31.
    m_DefaultLayerMask = platform::LayerBit(index & (platform::kLayerCount - 1));
}

platform::LayerMask LayerObject::Mask() const {
    m_LayerMask = SystemTools::GetLayerMask(m_Layers, m_LayerMask, m_DefaultLayerMask);
    return m_LayerMask;
}

bool LayerObject::Contains(int layer) const { return SystemTools::IsInLayerMask(layer, Mask()); }

platform::LayerMask LayerObject::Ignore(platform::LayerMask mask) const {
    // Goes straight to the names, so neither the cached mask nor the default plays a part.
    return mask & ~SystemTools::NamesToMask(m_Layers);
}

}  // namespace Vorn::World::inline Objects
