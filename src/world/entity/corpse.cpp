#include "world/entity/corpse.h"

#include "framework/tools/system_tools.h"
#include "framework/world_manager.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void CorpseObject::Describe(platform::Type<CorpseObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(CorpseReferencePrefab), FIELD(CorpseRemovingDelay), FIELD(CorpseRemovingDelayMin),
                FIELD(CorpseRemovingDelayMax), FIELD(CorpseRemovingDelayMaximum), FIELD(UseCorpseScaling),
                FIELD(UseRandomDelay));
}

void CorpseObject::Copy(const CorpseObject* source) {
    if (!source) return;
    VornInfoDataObject::Copy(source);
    CorpseReferencePrefab = source->CorpseReferencePrefab;
    CorpseRemovingDelay = source->CorpseRemovingDelay;
    CorpseRemovingDelayMin = source->CorpseRemovingDelayMin;
    CorpseRemovingDelayMax = source->CorpseRemovingDelayMax;
    CorpseRemovingDelayMaximum = source->CorpseRemovingDelayMaximum;
    UseCorpseScaling = source->UseCorpseScaling;
    UseRandomDelay = source->UseRandomDelay;
}

void CorpseObject::Init(VornWorldBehaviour* owner) {
    VornOwnerObject::Init(owner);
    m_Corpse = nullptr;
}

void CorpseObject::SpawnCorpse() {
    if (!Enabled || IsRemoteClient() || m_Corpse || !CorpseReferencePrefab || !Owner() || !Owner()->IsActive()) return;
    const Transform& body = *OwnerTransform();
    SceneObject* corpse = WorldManager::Spawn(CorpseReferencePrefab, body.Position(), body.Rotation());
    m_Corpse = corpse;
    if (!corpse) return;

    corpse->SetName(CorpseReferencePrefab->Name());
    SystemTools::CopyTransforms(&body, &corpse->GetTransform());
    if (UseCorpseScaling) corpse->GetTransform().SetLocalScale(body.LocalScale());
    corpse->SetActive(true);
    if (CorpseRemovingDelay > 0) WorldManager::Destroy(corpse, DrawRemovingDelay());
}

float CorpseObject::DrawRemovingDelay() const {
    return UseRandomDelay ? platform::Rng().Range(CorpseRemovingDelayMin, CorpseRemovingDelayMax) : CorpseRemovingDelay;
}

}  // namespace Vorn::World::inline Objects
