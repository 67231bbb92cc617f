#pragma once

#include <memory>

#include "creatures/forward.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// One thing remembered.
class MemoryItemObject : public VornDataObject {
public:
    MemoryItemObject() = default;
    explicit MemoryItemObject(const MemoryItemObject* source) : VornDataObject(source) {}

    using VornDataObject::Copy;
    void Copy(const MemoryItemObject*) {}
};

/// One store of a creature's memory.
class MemoryDataObject : public VornDataObject {
public:
    static void Describe(platform::Type<MemoryDataObject>& type);

    MemoryDataObject() = default;
    explicit MemoryDataObject(const MemoryDataObject* source) : VornDataObject(source) { Copy(source); }

    int CapacityMax = 100;
    int Capacity = 100;  ///< Not enforced.

    using VornDataObject::Copy;
    void Copy(const MemoryDataObject* source);

    SettingsList<MemoryItemObject>& Items() { return m_Items; }
    const SettingsList<MemoryItemObject>& Items() const { return m_Items; }

private:
    SettingsList<MemoryItemObject> m_Items;
};

/// A store of one kind. Copy construction takes all of another; `Copy` from its own kind takes nothing.
template <class Kind>
class MemoryKind : public MemoryDataObject {
public:
    using MemoryDataObject::Copy;
    using MemoryDataObject::MemoryDataObject;
    void Copy(const Kind*) {}
};

class SpatialMemoryObject : public MemoryKind<SpatialMemoryObject> {
public:
    using MemoryKind::MemoryKind;
};

class LongTermMemoryObject : public MemoryKind<LongTermMemoryObject> {
public:
    using MemoryKind::MemoryKind;
};

class ShortTermMemoryObject : public MemoryKind<ShortTermMemoryObject> {
public:
    using MemoryKind::MemoryKind;
};

/// A creature's memory. It is kept and copied with the status; nothing is stored in it during play.
class MemoryObject : public VornDataObject {
public:
    static void Describe(platform::Type<MemoryObject>& type);

    MemoryObject() = default;
    explicit MemoryObject(const MemoryObject* source) : VornDataObject(source) { Copy(source); }

    std::shared_ptr<SpatialMemoryObject> SpatialMemory = std::make_shared<SpatialMemoryObject>();
    std::shared_ptr<LongTermMemoryObject> LongTermMemory = std::make_shared<LongTermMemoryObject>();
    std::shared_ptr<ShortTermMemoryObject> ShortTermMemory = std::make_shared<ShortTermMemoryObject>();

    using VornDataObject::Copy;
    /// Replaces the three stores with new ones.
    void Copy(const MemoryObject* source);
};

}  // namespace Vorn::Creatures::inline Objects
