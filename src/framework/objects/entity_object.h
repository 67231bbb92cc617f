#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// A link to another entity, by scene object or by component; the other is found when it is asked for.
/// Neither `Copy` nor the copy constructor takes the link.
class VornEntityObject : public VornInfoDataObject {
public:
    static void Describe(platform::Type<VornEntityObject>& type);

    VornEntityObject() = default;
    explicit VornEntityObject(const VornEntityObject* source) : VornInfoDataObject(source) {}

    virtual void Init(VornWorldEntity* component);
    void SetEntityGameObject(SceneObject* object);

    // Without a link these answer null, empty text, 0, false and `Undefined`.
    SceneObject* EntityGameObject() const;
    virtual VornWorldEntity* EntityComponent() const;
    int ID() const;
    std::string Name() const;
    std::string Tag() const;
    EntityClassType EntityType() const;
    bool CompareGameObject(const SceneObject* object) const;

protected:
    mutable Ref<SceneObject> m_EntityGameObject;
    mutable Ref<VornWorldEntity> m_EntityComponent;
};

}  // namespace Vorn::World::inline Objects
