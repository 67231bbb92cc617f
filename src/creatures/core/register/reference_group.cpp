/*
 * Keeps the membership lists of one group of scene objects and answers searches over them.
 * Registering puts an object on the active list, takes it off the suspended one, usually moves it
 * under the group's parent and subscribes its message object to the group's event; releasing
 * undoes the listing and the subscription. Removal either parks the object on the suspended list,
 * still subscribed, or destroys it. An active entry can turn null between calls, so walks over the
 * list test each member or erase the nulls first.
 */
#include "creatures/core/register/reference_group.h"

#include <algorithm>

#include "creatures/behaviour/group_messages.h"
#include "creatures/core/components/creature_entity.h"
#include "creatures/core/register/creature_register.h"
#include "framework/tools/system_tools.h"
#include "framework/world_manager.h"

namespace Vorn::Creatures::inline Objects {
namespace {

template <class T>
bool HoldsEntry(const std::vector<Ref<T>>& list, const T* entry) {
    // Null is refused first, because a list may hold entries that read null and a plain search
    // would match one of them.
    return entry && std::find(list.begin(), list.end(), entry) != list.end();
}

// An object without an entity counts as using the group parent; only an entity can opt out.
bool UsesGroupParent(const VornWorldEntity* entity) { return !entity || entity->UseHierarchyManagement(); }

bool IsCandidateFor(const SceneObject* member, const SceneObject& sender, bool allow_child) {
    return member && member->IsActive() && (allow_child || !member->IsWithin(sender));
}

// Zero becomes infinity, so the callers' strict comparison admits any finite distance. A negative
// range passes unchanged and matches nobody.
float RangeOrUnlimited(float range) { return range == 0 ? platform::kInfinity : range; }

}  // namespace

// The event raised is this group's own, while `group` only names where the message came from, so
// one group's message can reach another's listeners.
void ReferenceGroupObject::Message(ReferenceGroupObject* group, SceneObject* sender,
                                   const BroadcastMessageDataObject* message) const {
    if (sender) OnGroupMessage(group, sender, message);
}

void ReferenceGroupObject::Subscribe(MessageObject& listener) {
    // A parked member that is registered again arrives here with its subscription still in place,
    // and must not get a second one.
    if (HoldsEntry(m_Listeners, &listener)) return;
    m_Listeners.emplace_back(&listener);
    OnGroupMessage.Subscribe(listener, &MessageObject::ReceiveGroupMessage);
}

void ReferenceGroupObject::Unsubscribe(const MessageObject& listener) {
    if (std::erase(m_Listeners, &listener) > 0) OnGroupMessage.Unsubscribe(listener);
}

bool ReferenceGroupObject::IsRegistered(const SceneObject* object) const { return HoldsEntry(m_ActiveObjects, object); }
bool ReferenceGroupObject::IsSuspended(const SceneObject* object) const {
    return HoldsEntry(m_SuspendedObjects, object);
}

bool ReferenceGroupObject::Register(SceneObject* object) {
    if (!object || !Enabled || IsRegistered(object)) return false;
    // An object that comes back from parking must leave the suspended list, or it would count as
    // parked and live at once.
    std::erase(m_SuspendedObjects, object);
    m_ActiveObjects.emplace_back(object);

    const auto* entity = object->GetComponent<VornCreatureEntity>();
    if (UsesGroupParent(entity)) MoveToGroupParent(*object);
    if (entity) Subscribe(entity->Message());
    return true;
}

bool ReferenceGroupObject::Deregister(SceneObject* object) { return object && Enabled && Release(*object); }

// True only if the object was on the active list; a parked one is dropped as well, but gives
// false.
bool ReferenceGroupObject::Release(const SceneObject& object) {
    if (const auto* entity = object.GetComponent<VornCreatureEntity>()) Unsubscribe(entity->Message());
    std::erase(m_SuspendedObjects, &object);
    return std::erase(m_ActiveObjects, &object) > 0;
}

bool ReferenceGroupObject::Remove(SceneObject* object) {
    if (!object) return false;
    if (!UseSoftRespawn) {
        DestroyItem(object);
        return true;
    }
    object->SetActive(false);
    MoveToGroupParent(*object);
    object->GetTransform().SetPose(Vec3::Zero(), Quat::Identity());
    // Removing an object twice must not list it twice, or the suspended count would be too high.
    if (!IsSuspended(object)) m_SuspendedObjects.emplace_back(object);
    // An empty active list counts as success; otherwise the object must have been on it. With A
    // and B active, removing C parks C but returns false.
    return m_ActiveObjects.empty() || std::erase(m_ActiveObjects, object) > 0;
}

void ReferenceGroupObject::DestroyItem(SceneObject* object) {
    if (!object) return;
    std::erase(m_ActiveObjects, object);
    std::erase(m_SuspendedObjects, object);
    WorldManager::Destroy(object);
}

void ReferenceGroupObject::DestroyItems() {
    // The list is emptied before the loop, because DestroyItem erases from it and would invalidate
    // the iteration. Parked objects are left alone.
    for (SceneObject* member : std::exchange(m_ActiveObjects, {})) DestroyItem(member);
}

void ReferenceGroupObject::DropDestroyedMembers() { std::erase(m_ActiveObjects, nullptr); }

bool ReferenceGroupObject::AttachToTransform(SceneObject* object, Transform* parent, bool use_transform_position) {
    if (!object) return false;
    SystemTools::Reparent(*object, parent, use_transform_position);
    SystemTools::SetCarried(*object, true);
    return true;
}

bool ReferenceGroupObject::DetachFromTransform(SceneObject* object) {
    if (!object) return false;
    // For a member that is still active Register returns early without moving it, so the move to
    // the group's parent is made again below.
    Register(object);
    if (UsesGroupParent(object->GetComponent<VornCreatureEntity>())) {
        MoveToGroupParent(*object);
    } else {
        object->SetParent(nullptr);
    }
    SystemTools::SetCarried(*object, false);
    return true;
}

void ReferenceGroupObject::SetBreak(bool on_break) {
    m_Break = on_break;
    // The loop runs over a copy, so members that come or go while entities are being switched
    // cannot upset it.
    for (const SceneObject* member : MemberList(m_ActiveObjects)) {
        if (auto* entity = member ? member->GetComponent<VornWorldEntity>() : nullptr) entity->SetEnabled(!on_break);
    }
}

SceneObject* ReferenceGroupObject::GetRandomObject() {
    DropDestroyedMembers();
    if (m_ActiveObjects.empty()) return nullptr;
    // The index is valid only because the draw excludes its upper bound: three members give 0, 1
    // or 2.
    return m_ActiveObjects[platform::Rng().Range(0, ActiveObjectsCount())];
}

SceneObject* ReferenceGroupObject::GetNearestActiveObjectInRange(const SceneObject* sender, float range,
                                                                 bool allow_child) const {
    if (!sender) return nullptr;
    const Vec3 origin = sender->GetTransform().Position();
    SceneObject* nearest = nullptr;
    float bound = RangeOrUnlimited(range);
    for (SceneObject* member : m_ActiveObjects) {
        if (!IsCandidateFor(member, *sender, allow_child)) continue;
        const float distance = Distance(origin, member->GetTransform().Position());
        // The bound shrinks with each nearer member and a tie keeps the earlier one. With range 10
        // and members at 12, 7, 7 and 4, the 12 and the second 7 are skipped and the 4 wins.
        if (distance >= bound) continue;
        nearest = member;
        bound = distance;
    }
    return nearest;
}

std::optional<ObjectList> ReferenceGroupObject::GetActiveObjectsInRange(const SceneObject* sender, float range,
                                                                        bool allow_child) const {
    if (!sender) return std::nullopt;
    const Vec3 origin = sender->GetTransform().Position();
    ObjectList found;
    for (SceneObject* member : m_ActiveObjects) {
        if (!IsCandidateFor(member, *sender, allow_child)) continue;
        if (Distance(origin, member->GetTransform().Position()) < RangeOrUnlimited(range)) found.push_back(member);
    }
    return found;
}

ObjectList ReferenceGroupObject::GetActiveObjectsInRange(const Vec3& origin, float range) const {
    ObjectList found;
    for (SceneObject* member : m_ActiveObjects) {
        if (!member || !member->IsActive()) continue;
        const Vec3 position = member->GetTransform().Position();
        if (position != origin && Distance(origin, position) < range) found.push_back(member);
    }
    return found;
}

void ReferenceGroupObject::MoveToGroupParent(SceneObject& object) { SetParentTransform(object, UpdateGroupParent()); }

Transform* ReferenceGroupObject::UpdateGroupParent() {
    // A parent is looked up or created only while none is held, so a created one is reused by
    // later calls.
    if (UseGroupParent && !m_GroupParentTransform) {
        m_GroupParentTransform = CustomGroupParent ? GetCustomGroupParentTransform()
                                                   : &platform::CreateObject(Name() + "Group").GetTransform();
    }
    Transform* hierarchy_parent = GetHierarchyGroupTransform();
    // The group's own parent is hung below the one for its entity type; without its own, the group
    // uses the type's parent directly. The inequality test then keeps the next call from making
    // that transform its own parent.
    if (m_GroupParentTransform && m_GroupParentTransform != hierarchy_parent) {
        SetParentTransform(m_GroupParentTransform->Object(), hierarchy_parent);
    } else {
        m_GroupParentTransform = hierarchy_parent;
    }
    return m_GroupParentTransform;
}

Transform* ReferenceGroupObject::GetCustomGroupParentTransform() const {
    if (!CustomGroupParent) return nullptr;
    // When the configured parent is not active, an object found under the same name stands in for
    // it.
    const SceneObject* parent =
        CustomGroupParent->IsActive() ? CustomGroupParent.Get() : platform::FindObject(CustomGroupParent->Name());
    return parent ? &parent->GetTransform() : nullptr;
}

Transform* ReferenceGroupObject::GetHierarchyGroupTransform() const {
    const VornCreatureRegister* registry = VornCreatureRegister::Instance();
    return registry ? registry->HierarchyManagement().GetHierarchyGroupTransform(EntityType()) : nullptr;
}

bool ReferenceGroupObject::CustomGroupParentIsValidAndActive() const {
    return !UseGroupParent || !CustomGroupParent || GetCustomGroupParentTransform();
}

}  // namespace Vorn::Creatures::inline Objects
