/*
 * Keeps an entity's bookkeeping from creation to destruction: its place in the register, its
 * pursuers, its zones and its velocity. The frame step may remove the entity, and the step after
 * the frame measures how far it moved since the pose remembered last. On a remote client the frame
 * steps and the zone triggers do nothing.
 */
#include "creatures/core/components/creature_entity.h"

#include <algorithm>

#include "creatures/behaviour/group_messages.h"
#include "creatures/core/components/zone.h"
#include "creatures/core/register/register_facade.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures {
namespace {

/// The share of the difference that the smoothed velocity makes up in each frame.
constexpr float kEntityVelocitySmoothing = 0.1f;

}  // namespace

void VornCreatureEntity::Describe(platform::Type<VornCreatureEntity>& type) {
    type.Extends<VornWorldEntity>();
    type.Fields(FIELD(m_Message));
}

MessageObject& VornCreatureEntity::Message() const { return m_Message.Get(AsOwner()); }
void VornCreatureEntity::SetMessage(const MessageObject* message) { Message().Copy(message); }

void VornCreatureEntity::OnCreate() {
    VornWorldEntity::OnCreate();
    // Comes before Register, which writes the reference group into this same message.
    Message().Init(this);
    RuntimeBehaviour().RuntimeRenaming(this);
    Register();
    // Gives the first velocity a true starting point. Otherwise an entity created far from the
    // initial m_LastPosition would seem to have covered that distance in one frame.
    RememberPose();
}

void VornCreatureEntity::OnDestroy() {
    Deregister();
    if (VornCreatureRegister* registry = VornCreatureRegister::Instance()) registry->Release(Object());
}

void VornCreatureEntity::Register() { Message().SetReferenceGroup(CreatureRegister::Register(&Object())); }

void VornCreatureEntity::Deregister() {
    // The group is cleared only if the register really let the object go.
    if (CreatureRegister::Deregister(&Object())) Message().SetReferenceGroup(nullptr);
}

void VornCreatureEntity::OnFrame() {
    if (IsRemoteClient()) return;
    RemoveIfLostOrCulled();
    VornWorldEntity::OnFrame();
}

void VornCreatureEntity::StepUnlessDestroyed() {
    if (IsRemoteClient()) return;
    if (IsDestroyed()) return Status().Remove();
    // The qualified name matters: a plain OnFrame() would dispatch to the derived override, which
    // calls this method again, without end.
    VornCreatureEntity::OnFrame();
}

void VornCreatureEntity::RemoveIfLostOrCulled() {
    const EntityRuntimeBehaviourObject& runtime = RuntimeBehaviour();
    if (runtime.IsLost() || !runtime.CullingOptions().CheckCullingConditions(this)) Remove();
}

void VornCreatureEntity::OnAfterFrame() {
    if (IsRemoteClient()) return;
    // A frame without duration would divide by zero, so both velocities then keep their last
    // values.
    if (const float frame_time = platform::FrameTime(); frame_time > 0) {
        m_FrameVelocity = (GetTransform().Position() - m_LastPosition) / frame_time;
        // For a jump from rest to a steady 10 units a second this gives 1, 1.9, 2.71 and about 6.5
        // after ten frames. The share is per frame, so a higher frame rate settles sooner.
        m_Velocity += (m_FrameVelocity - m_Velocity) * kEntityVelocitySmoothing;
    }
    // Must follow the measurement, or the difference in position would be zero.
    RememberPose();
    DoLateUpdate();
}

void VornCreatureEntity::RememberPose() {
    m_LastPosition = GetTransform().Position();
    m_LastRotation = GetTransform().Rotation();
}

void VornCreatureEntity::AddTarget(VornCreatureEntity* entity) {
    // Null is turned away here too, because TargetExists answers true for it.
    if (!TargetExists(entity)) m_TargetEntities.emplace_back(entity);
}

void VornCreatureEntity::RemoveTarget(const VornCreatureEntity* entity) {
    const auto found = std::find(m_TargetEntities.begin(), m_TargetEntities.end(), entity);
    if (entity && found != m_TargetEntities.end()) m_TargetEntities.erase(found);
}

bool VornCreatureEntity::TargetExists(const VornCreatureEntity* entity) const {
    return !entity ||
           std::ranges::any_of(m_TargetEntities, [&](const auto& each) { return CompareTarget(each, entity); });
}

void VornCreatureEntity::EnterZone(const std::string& name) {
    if (!IsInZone(name)) m_Zones.push_back(name);
}

void VornCreatureEntity::ExitZone(const std::string& name) { std::erase(m_Zones, name); }
bool VornCreatureEntity::IsInZone(std::string_view name) const { return std::ranges::count(m_Zones, name) > 0; }

void VornCreatureEntity::OnTriggerEnter(platform::Collider& other) {
    // The zone's object name is the key, and the exit looks it up again, so a zone has to keep its
    // name while something is inside.
    if (!IsRemoteClient() && other.Object().GetComponent<VornCreatureZone>()) EnterZone(other.Object().Name());
}

void VornCreatureEntity::OnTriggerExit(platform::Collider& other) {
    if (!IsRemoteClient() && other.Object().GetComponent<VornCreatureZone>()) ExitZone(other.Object().Name());
}

}  // namespace Vorn::Creatures
