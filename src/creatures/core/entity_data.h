#pragma once

#include "creatures/enum_types.h"
#include "framework/objects/entity_object.h"

namespace Vorn::Creatures::inline Objects {

/// A link to an entity, with views that are null unless the entity is of the view's class or derived from it.
class EntityDataObject : public VornEntityObject {
public:
    EntityDataObject() = default;
    /// Like `Copy`, takes the info fields and not the link.
    explicit EntityDataObject(const EntityDataObject* source) : VornEntityObject(source) {}

    /// `EntityComponent`, if it is any entity of the creature framework.
    VornCreatureEntity* CreatureEntity() const;
    VornCreatureControl* EntityCreature() const;
    VornCreaturePlayer* EntityPlayer() const;
    VornCreaturePlant* EntityPlant() const;
    VornCreatureItem* EntityItem() const;
    VornCreatureLocation* EntityLocation() const;
    VornCreatureWaypoint* EntityWaypoint() const;
    VornCreatureMarker* EntityMarker() const;

private:
    template <class T>
    T* View() const;
};

}  // namespace Vorn::Creatures::inline Objects
