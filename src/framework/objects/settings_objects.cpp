/*
 * Supplies the copying and owner binding that settings objects inherit. Each `Copy` here ignores a
 * null source, and the info level calls the data level before it takes its own fields. An owner is
 * held as a scene object and a component; name, tag, id and debug flags are read from the
 * component, so they stay empty for an owner object that has none.
 */
#include "framework/objects/settings_objects.h"

#include "framework/components/world_behaviour.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void VornDataObject::Describe(platform::Type<VornDataObject>& type) { type.Fields(FIELD(Enabled), FIELD(Foldout)); }

void VornDataObject::Copy(const VornDataObject* source) {
    if (!source) return;
    Enabled = source->Enabled;
    Foldout = source->Foldout;
}

void VornInfoDataObject::Describe(platform::Type<VornInfoDataObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(InfoText), FIELD(ShowInfoText));
}

void VornInfoDataObject::Copy(const VornInfoDataObject* source) {
    if (!source) return;
    // The qualified name is needed: a plain `Copy(source)` would pick this same overload and
    // recurse without end.
    VornDataObject::Copy(source);
    InfoText = source->InfoText;
    ShowInfoText = source->ShowInfoText;
}

void VornOwnerObject::Describe(platform::Type<VornOwnerObject>& type) {
    type.Extends<VornInfoDataObject>();
    type.Fields(FIELD(EnableDebugLog), FIELD(EnableDebugRay));
}

VornOwnerObject::VornOwnerObject(const VornOwnerObject* source) : VornInfoDataObject(source) {
    if (!source) return;
    // Both objects then refer to the same owner component; nothing of the owner is duplicated.
    BindOwner(source->OwnerComponent());
    EnableDebugLog = source->EnableDebugLog;
}

// Not virtual, so constructors can bind without depending on an `Init` override that cannot run
// yet.
void VornOwnerObject::BindOwner(VornWorldBehaviour* component) {
    m_OwnerComponent = component;
    m_Owner = component ? &component->Object() : nullptr;
}

void VornOwnerObject::SetOwner(SceneObject* owner) {
    m_Owner = owner;
    // May be null while `m_Owner` is set, so a caller must test the two separately.
    m_OwnerComponent = owner ? owner->GetComponent<VornWorldBehaviour>() : nullptr;
}

// Binds directly and not through `Init`, so an override of `Init` does not run here.
void VornOwnerObject::OnBind(platform::Component& holder) { BindOwner(holder.As<VornWorldBehaviour>()); }

std::string VornOwnerObject::OwnerName() const { return m_OwnerComponent ? m_OwnerComponent->Object().Name() : ""; }
std::string VornOwnerObject::OwnerTag() const { return m_OwnerComponent ? m_OwnerComponent->Object().Tag() : ""; }
int VornOwnerObject::OwnerInstanceID() const { return m_OwnerComponent ? m_OwnerComponent->ObjectInstanceID() : 0; }

bool VornOwnerObject::OwnerEnabledDebugLog() const { return m_OwnerComponent && m_OwnerComponent->UseDebugLogs; }
bool VornOwnerObject::OwnerEnabledDebugRay() const { return m_OwnerComponent && m_OwnerComponent->UseDebugRays; }

bool VornOwnerObject::OwnerDebugLogsSelectedOnly() const {
    return m_OwnerComponent && m_OwnerComponent->UseDebugLogsSelectedOnly;
}

bool VornOwnerObject::OwnerDebugRaysSelectedOnly() const {
    return m_OwnerComponent && m_OwnerComponent->UseDebugRaysSelectedOnly;
}

}  // namespace Vorn::World::inline Objects
