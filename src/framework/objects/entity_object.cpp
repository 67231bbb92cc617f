/*
 * Links to another entity through two references, its scene object and its entity component,
 * either of which can be found from the other. The setters write both; the const getters fill in a
 * missing one on demand, and the remaining queries go through those getters instead of reading the
 * fields.
 */
#include "framework/objects/entity_object.h"

#include "framework/components/world_entity.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void VornEntityObject::Describe(platform::Type<VornEntityObject>& type) {
    type.Extends<VornInfoDataObject>();
    type.Fields(FIELD(m_EntityGameObject), FIELD(m_EntityComponent));
}

void VornEntityObject::Init(VornWorldEntity* component) {
    m_EntityComponent = component;
    m_EntityGameObject = component ? &component->Object() : nullptr;
}

void VornEntityObject::SetEntityGameObject(SceneObject* object) {
    m_EntityGameObject = object;
    // An object without the component is still a valid link: name, tag and id work, while the type
    // is `Undefined`.
    m_EntityComponent = object ? object->GetComponent<VornWorldEntity>() : nullptr;
}

SceneObject* VornEntityObject::EntityGameObject() const {
    if (!m_EntityGameObject && m_EntityComponent) m_EntityGameObject = &m_EntityComponent->Object();
    return m_EntityGameObject;
}

VornWorldEntity* VornEntityObject::EntityComponent() const {
    // A failed lookup is not remembered, so it is repeated on each call and finds a component that
    // is added later.
    if (m_EntityGameObject && !m_EntityComponent)
        m_EntityComponent = m_EntityGameObject->GetComponent<VornWorldEntity>();
    return m_EntityComponent;
}

int VornEntityObject::ID() const {
    const SceneObject* object = EntityGameObject();
    return object ? object->InstanceId() : 0;
}

std::string VornEntityObject::Name() const {
    const SceneObject* object = EntityGameObject();
    return object ? object->Name() : "";
}

std::string VornEntityObject::Tag() const {
    const SceneObject* object = EntityGameObject();
    return object ? object->Tag() : "";
}

EntityClassType VornEntityObject::EntityType() const {
    const VornWorldEntity* entity = EntityComponent();
    return entity ? entity->EntityType() : EntityClassType::Undefined;
}

bool VornEntityObject::CompareGameObject(const SceneObject* object) const {
    // The null test keeps a null argument from matching an empty link.
    return object && object == EntityGameObject();
}

}  // namespace Vorn::World::inline Objects
