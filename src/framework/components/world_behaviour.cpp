/*
 * Describes the base component's stored fields, applies its creation switch and gathers the
 * behaviour events on offer. A query clears the stored list, lets the virtual
 * `OnRegisterBehaviourEvents` fill it through `RegisterBehaviourEvent`, and hands out copies. The
 * query over children repeats this for each component found and joins the results.
 */
#include "framework/components/world_behaviour.h"

#include "framework/debug.h"
#include "framework/objects/behaviour_options.h"
#include "platform/scene/describe.h"
#include "world/events/behaviour_events.h"

namespace Vorn::World {

void VornWorldBehaviour::Describe(platform::Type<VornWorldBehaviour>& type) {
    type.Fields(FIELD(m_DisplayOptions), FIELD(UseDebug), FIELD(ShowInfo), FIELD(ShowHelp), FIELD(ShowNotes));
    type.Fields(FIELD(UseDebugLogs), FIELD(UseDebugLogsSelectedOnly), FIELD(UseDebugRays),
                FIELD(UseDebugRaysSelectedOnly), FIELD(UseDontDestroyOnLoad));
}

void VornWorldBehaviour::OnCreate() {
    if (UseDontDestroyOnLoad) platform::KeepAcrossLoads(Object());
}

VornWorldBehaviourOptionsObject& VornWorldBehaviour::DisplayOptions() const { return *m_DisplayOptions; }

void VornWorldBehaviour::SetDisplayOptions(const VornWorldBehaviourOptionsObject* options) {
    // Goes through the virtual getter, so a class that answers with options of its own has those
    // overwritten.
    DisplayOptions().Copy(options);
}

void VornWorldBehaviour::RegisterBehaviourEvent(std::string_view name, BehaviourEventParameterType type) {
    if (name.empty()) return;
    // Names are not compared, so one registered twice is listed twice. The entry holds the
    // object's name as it is now; a rename shows after the next build.
    m_BehaviourEvents.push_back(std::make_shared<BehaviourEventInfo>(Object().Name(), std::string(name), type));
}

SettingsList<BehaviourEventInfo> VornWorldBehaviour::GetBehaviourEvents() {
    // Without this, each query would add the same handlers again: two handlers asked for twice
    // would give four entries.
    ClearBehaviourEvents();
    OnRegisterBehaviourEvents();
    SettingsList<BehaviourEventInfo> copies;
    CopyList(copies, &m_BehaviourEvents);
    return copies;
}

SettingsList<BehaviourEventInfo> VornWorldBehaviour::BehaviourEventsInChildren() {
    SettingsList<BehaviourEventInfo> all;
    for (VornWorldBehaviour* behaviour : Object().GetComponentsInChildren<VornWorldBehaviour>()) {
        const SettingsList<BehaviourEventInfo> events = behaviour->GetBehaviourEvents();
        all.insert(all.end(), events.begin(), events.end());
    }
    return all;
}

void VornWorldBehaviour::PrintError(std::string_view text) const {
    if (!UseDebugLogs) return;
    VornDebug::LogError(Object().Name() + " (" + std::to_string(ObjectInstanceID()) + ") - " + std::string(text));
}

std::vector<VornWorldAttribute*> VornWorldAttribute::GetAttributes() const {
    return Object().GetComponents<VornWorldAttribute>();
}

std::vector<VornWorldAttribute*> VornWorldAttribute::GetAttributesInChildren() const {
    return Object().GetComponentsInChildren<VornWorldAttribute>();
}

std::vector<VornWorldAttribute*> VornWorldAttribute::GetAttributesInParent() const {
    return Object().GetComponentsInParents<VornWorldAttribute>();
}

}  // namespace Vorn::World
