/*
 * Describes and copies the stores of a creature's memory; copying a MemoryObject builds new
 * stores, whose constructors bring over capacity and items through MemoryDataObject::Copy.
 */
#include "creatures/core/status/memory.h"

#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void MemoryDataObject::Describe(platform::Type<MemoryDataObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(CapacityMax), FIELD(Capacity), FIELD(m_Items));
}

void MemoryDataObject::Copy(const MemoryDataObject* source) {
    if (!source) return;
    CapacityMax = source->CapacityMax;
    Capacity = source->Capacity;
    CopyList(m_Items, &source->m_Items);
}

void MemoryObject::Describe(platform::Type<MemoryObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(SpatialMemory), FIELD(LongTermMemory), FIELD(ShortTermMemory));
}

void MemoryObject::Copy(const MemoryObject* source) {
    // Copying onto itself would replace the stores, and pointers taken from them earlier would no
    // longer lead to the ones in use.
    if (!source || source == this) return;
    SpatialMemory = std::make_shared<SpatialMemoryObject>(source->SpatialMemory.get());
    LongTermMemory = std::make_shared<LongTermMemoryObject>(source->LongTermMemory.get());
    ShortTermMemory = std::make_shared<ShortTermMemoryObject>(source->ShortTermMemory.get());
}

}  // namespace Vorn::Creatures::inline Objects
