/*
 * Joins the plain settings to the entity status and adds four lazily held parts. Accessors pass
 * the owner component to three of them, and the setters copy contents into the existing part, so a
 * caller keeps the object it passes in. StatusObject builds the live values on top of this.
 */
#pragma once

#include "creatures/core/status/status_settings.h"
#include "world/entity/entity_status.h"
#include "world/entity/sensoria.h"

namespace Vorn::Creatures::inline Objects {

class MemoryObject;

/// Settings for a creature's own temperature, of which there are none but the info fields.
class TemperaturDataObject : public VornOwnerObject {
public:
    TemperaturDataObject() = default;
    explicit TemperaturDataObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
};

class TemperaturObject : public TemperaturDataObject {
public:
    using TemperaturDataObject::TemperaturDataObject;
};

/// The settings half of a creature's status. It starts out `Enabled`.
class StatusDataObject : public EntityStatusObject, public StatusSettings {
public:
    static void Describe(platform::Type<StatusDataObject>& type);

    StatusDataObject() { Enabled = true; }
    explicit StatusDataObject(VornWorldBehaviour* owner) : EntityStatusObject(owner) { Enabled = true; }
    explicit StatusDataObject(const StatusDataObject* source) : EntityStatusObject(source) { Copy(source); }

    using EntityStatusObject::Copy;
    // The using-declaration above keeps the inherited overloads visible, which this one would
    // otherwise hide. A StatusDataObject pointer picks this overload.
    void Copy(const StatusDataObject* source);

    // Const like the other accessors, yet it returns a mutable reference, so a const status does
    // not protect its parts from change.
    SensoriaObject& Sensoria() const { return m_Sensoria.Get(OwnerComponent()); }
    TemperaturObject& Temperatur() const { return m_Temperatur.Get(OwnerComponent()); }
    InventoryObject& Inventory() const;
    MemoryObject& Memory() const;
    void SetSensoria(const SensoriaObject* sensoria) { Sensoria().Copy(sensoria); }
    void SetTemperatur(const TemperaturObject* temperatur) { Temperatur().Copy(temperatur); }
    void SetInventory(const InventoryObject* inventory);
    void SetMemory(const MemoryObject* memory);

private:
    Lazy<SensoriaObject> m_Sensoria;
    Lazy<TemperaturObject> m_Temperatur;
    Lazy<InventoryObject> m_Inventory;
    Lazy<MemoryObject> m_Memory;
};

}  // namespace Vorn::Creatures::inline Objects
