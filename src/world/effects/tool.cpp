#include "world/effects/tool.h"

#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void ToolBehaviourDataObject::Describe(platform::Type<ToolBehaviourDataObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_Sound), FIELD(m_Effect));
}

void ToolBehaviourDataObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    Sound().Init(component);
    Effect().Init(component);
}

void ToolBehaviourDataObject::Reset() {
    Sound().Reset();
    Effect().Reset();
}

void ToolObject::Describe(platform::Type<ToolObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_StandByBehaviour), FIELD(m_OperationBehaviour));
}

void ToolObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    StandByBehaviour().Init(component);
    OperationBehaviour().Init(component);
}

void ToolObject::Reset() {
    StandByBehaviour().Reset();
    OperationBehaviour().Reset();
}

void ToolObject::Copy(const ToolObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    SetStandByBehaviour(&source->StandByBehaviour());
    SetOperationBehaviour(&source->OperationBehaviour());
}

void ToolObject::StandBy() {
    StandByBehaviour().Start();
    OperationBehaviour().Stop();
}

void ToolObject::Operate() {
    StandByBehaviour().Stop();
    OperationBehaviour().Start();
}

void ToolObject::Stop() {
    StandByBehaviour().Stop();
    OperationBehaviour().Stop();
}

}  // namespace Vorn::World::inline Objects
