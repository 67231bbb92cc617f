#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// What an entity leaves behind when it is removed.
class CorpseObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<CorpseObject>& type);

    CorpseObject() = default;
    explicit CorpseObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit CorpseObject(const CorpseObject* source) : VornOwnerObject(source) { Copy(source); }

    Ref<SceneObject> CorpseReferencePrefab;
    float CorpseRemovingDelay = 20;  ///< Seconds; at 0 the corpse stays, even with `UseRandomDelay`.
    float CorpseRemovingDelayMin = 20;
    float CorpseRemovingDelayMax = 20;
    float CorpseRemovingDelayMaximum = 20;
    bool UseCorpseScaling = false;  ///< The corpse takes the owner's scale.
    bool UseRandomDelay = false;

    using VornOwnerObject::Copy;
    void Copy(const CorpseObject* source);
    void Init(VornWorldBehaviour* owner) override;
    void Reset() override { m_Corpse = nullptr; }

    /// In the owner's pose, limb by limb. Does nothing while this life's corpse still lies there.
    void SpawnCorpse();

private:
    float DrawRemovingDelay() const;

    Ref<SceneObject> m_Corpse;
};

}  // namespace Vorn::World::inline Objects
