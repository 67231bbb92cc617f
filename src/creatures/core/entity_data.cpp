/*
 * Offers one linked entity under several class types. The public accessors all go through View,
 * which fetches the entity again on each call and asks it for the wanted class, so a result
 * follows the link as it is at that moment. One entity can answer to several views when its class
 * derives from another.
 */
#include "creatures/core/entity_data.h"

#include "creatures/core/components/creature_control.h"
#include "creatures/core/components/item.h"
#include "creatures/core/components/locations.h"
#include "creatures/core/components/plant.h"
#include "creatures/core/components/player.h"

namespace Vorn::Creatures::inline Objects {

// Defined here and not in the header, so it can only be instantiated in this file, where the
// component classes are included.
template <class T>
T* EntityDataObject::View() const {
    VornWorldEntity* entity = EntityComponent();
    return entity ? entity->As<T>() : nullptr;
}

VornCreatureEntity* EntityDataObject::CreatureEntity() const { return View<VornCreatureEntity>(); }
VornCreatureControl* EntityDataObject::EntityCreature() const { return View<VornCreatureControl>(); }
VornCreaturePlayer* EntityDataObject::EntityPlayer() const { return View<VornCreaturePlayer>(); }
VornCreaturePlant* EntityDataObject::EntityPlant() const { return View<VornCreaturePlant>(); }
VornCreatureItem* EntityDataObject::EntityItem() const { return View<VornCreatureItem>(); }
VornCreatureLocation* EntityDataObject::EntityLocation() const { return View<VornCreatureLocation>(); }
VornCreatureWaypoint* EntityDataObject::EntityWaypoint() const { return View<VornCreatureWaypoint>(); }
VornCreatureMarker* EntityDataObject::EntityMarker() const { return View<VornCreatureMarker>(); }

}  // namespace Vorn::Creatures::inline Objects
