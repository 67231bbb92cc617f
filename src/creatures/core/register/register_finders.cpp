// The creature register's searches for groups, targets and reference objects.

#include <algorithm>

#include "creatures/core/components/item.h"
#include "creatures/core/components/player.h"
#include "creatures/core/components/zone.h"
#include "creatures/core/register/creature_register.h"
#include "framework/tools/object_tools.h"
#include "framework/tools/system_tools.h"

namespace Vorn::Creatures {
namespace {

/// Keeps the nearest object offered to it. The range itself is inside, and a later object wins a tie.
class NearestToSender {
public:
    // The range is the first bound: a negative one rejects everything, and 0 admits only an object
    // at the sender's own position.
    NearestToSender(const SceneObject& sender, float range)
        : m_Origin(sender.GetTransform().Position()), m_Bound(range) {}

    SceneObject* Result() const { return m_Nearest; }

    void Offer(SceneObject* object) {
        // Group searches return null when nobody fits, so callers can offer their results
        // untested.
        if (!object) return;
        const float distance = Distance(m_Origin, object->GetTransform().Position());
        // Only a larger distance is rejected. With range 10 and offers at 8, 12 and 8, the first
        // is taken, the 12 is refused and the last replaces the first.
        if (distance > m_Bound) return;
        m_Nearest = object;
        m_Bound = distance;
    }

private:
    Vec3 m_Origin;
    float m_Bound;
    SceneObject* m_Nearest = nullptr;
};

ObjectList MembersInRange(const VornCreatureRegister::GroupList& groups, const SceneObject& sender, float range,
                          bool allow_child) {
    ObjectList found;
    for (const auto& group : groups) {
        // The optional can be unwrapped untested, because it is empty only for a null sender and
        // the sender is a reference here.
        const ObjectList members = *group->GetActiveObjectsInRange(&sender, range, allow_child);
        // Members are joined in group order with no check for duplicates, so an object listed in
        // two groups appears twice.
        found.insert(found.end(), members.begin(), members.end());
    }
    return found;
}

void AppendMembers(ObjectList& list, const ReferenceGroupObject& group) {
    for (SceneObject* member : group.ActiveObjects()) {
        // Entries that read null are left out, but inactive members stay in, unlike in the
        // searches by range.
        if (member) list.push_back(member);
    }
}

ObjectList MembersOrReference(const ReferenceGroupObject* group) {
    ObjectList objects;
    if (!group || !group->Enabled) return objects;
    AppendMembers(objects, *group);
    // The reference object stands in only when the group has no member left, and only while it is
    // active itself. The pointer is not tested: callers find the group by name or tag, and those
    // comparisons are false without a reference object.
    if (objects.empty() && group->ReferenceGameObject()->IsActive()) objects.push_back(group->ReferenceGameObject());
    return objects;
}

}  // namespace

ReferenceGroupObject* VornCreatureRegister::GetGroupByName(std::string_view name) const {
    for (const auto& group : ReferenceGroupObjects) {
        // The first match wins, so the order of the groups decides when several share a name.
        // Disabled groups are found too; callers that care must test Enabled.
        if (group->CompareByName(name)) return group.get();
    }
    return nullptr;
}

ReferenceGroupObject* VornCreatureRegister::GetGroupByTag(std::string_view tag) const {
    for (const auto& group : ReferenceGroupObjects) {
        if (group->CompareByTag(tag)) return group.get();
    }
    return nullptr;
}

std::optional<VornCreatureRegister::GroupList> VornCreatureRegister::GetGroupsByTag(std::string_view tag) const {
    // An empty tag gives nullopt, which callers can tell from the empty list of a tag that no
    // group has.
    if (tag.empty()) return std::nullopt;
    GroupList groups;
    for (const auto& group : ReferenceGroupObjects) {
        if (group->CompareByTag(tag)) groups.push_back(group);
    }
    return groups;
}

VornCreatureRegister::GroupList VornCreatureRegister::GetGroupsByType(EntityClassType type) const {
    GroupList groups;
    for (const auto& group : ReferenceGroupObjects) {
        if (group->CompareByType(type)) groups.push_back(group);
    }
    return groups;
}

const SettingsList<ReferenceGroupCategory>& VornCreatureRegister::ReferenceGroupCategories() {
    // The categories are built once, one for each listed entity type, so their Foldout state lasts
    // from call to call.
    if (m_ReferenceGroupCategories.empty()) {
        for (const EntityClassType type : HierarchyManagementObject::EntityClassTypes()) {
            auto& category = *m_ReferenceGroupCategories.emplace_back(std::make_shared<ReferenceGroupCategory>());
            category.Type = type;
            category.Foldout = true;
        }
    }
    // The groups are fetched again on each call, because groups may have been added or changed
    // since. The caller gets a reference to the one stored list, whose contents the next call
    // replaces.
    for (const auto& category : m_ReferenceGroupCategories)
        category->ReferenceGroupObjects = GetReferenceGroupObjectsByType(category->Type);
    return m_ReferenceGroupCategories;
}

ObjectList VornCreatureRegister::GetActiveObjectsByName(std::string_view name) const {
    return MembersOrReference(GetGroupByName(name));
}

ObjectList VornCreatureRegister::GetActiveObjectsByTag(std::string_view tag) const {
    return MembersOrReference(GetGroupByTag(tag));
}

ObjectList VornCreatureRegister::GetActiveObjectsByType(EntityClassType type) const {
    ObjectList objects;
    for (const auto& group : ReferenceGroupObjects) {
        // Members of all enabled groups of the type are gathered, with no reference object
        // standing in when there are none.
        if (group->Enabled && group->CompareByType(type)) AppendMembers(objects, *group);
    }
    return objects;
}

SceneObject* VornCreatureRegister::FindNearestTargetByName(const SceneObject* sender, std::string_view name,
                                                           float distance, bool allow_child) const {
    const ReferenceGroupObject* group = GetGroupByName(name);
    if (!sender || !group) return nullptr;
    if (SceneObject* member = group->GetNearestActiveObjectInRange(sender, distance, allow_child)) return member;
    // Only a group of undefined type falls back to a search of the scene by name, and that search
    // takes no account of the distance. For other groups a miss is final, and a name without a
    // group has already returned null above.
    return group->EntityType() == EntityClassType::Undefined ? platform::FindObject(name) : nullptr;
}

SceneObject* VornCreatureRegister::FindNearestTargetByTag(const SceneObject* sender, std::string_view tag, float range,
                                                          bool allow_child) const {
    if (!sender || tag.empty()) return nullptr;
    NearestToSender nearest(*sender, range);
    for (const auto& group : ReferenceGroupObjects) {
        // Each matching group offers its own nearest member, and the nearest of those wins: with
        // range 10, offers at 9 and 6 give the one at 6.
        if (group->CompareByTag(tag)) nearest.Offer(group->GetNearestActiveObjectInRange(sender, range, allow_child));
    }
    // The scene is searched by tag only when no group had a member in range. What it finds must
    // pass the same range test.
    if (!nearest.Result()) {
        for (SceneObject* object : platform::FindObjectsWithTag(tag)) nearest.Offer(object);
    }
    return nearest.Result();
}

SceneObject* VornCreatureRegister::FindNearestTargetByType(const SceneObject* sender, EntityClassType type, float range,
                                                           bool allow_child) const {
    if (!sender) return nullptr;
    NearestToSender nearest(*sender, range);
    for (const auto& group : ReferenceGroupObjects) {
        // Groups are the only source here: with no match among them the answer is null, and the
        // scene is not searched.
        if (group->CompareByType(type)) nearest.Offer(group->GetNearestActiveObjectInRange(sender, range, allow_child));
    }
    return nearest.Result();
}

std::optional<ObjectList> VornCreatureRegister::FindTargetsByName(const SceneObject* sender, std::string_view name,
                                                                  float distance, bool allow_child) const {
    const ReferenceGroupObject* group = GetGroupByName(name);
    // Only the first group of that name is searched. A null sender needs no test, since the group
    // answers it with nullopt.
    return group ? group->GetActiveObjectsInRange(sender, distance, allow_child) : std::nullopt;
}

std::optional<ObjectList> VornCreatureRegister::FindTargetsByTag(const SceneObject* sender, std::string_view tag,
                                                                 float range, bool allow_child) const {
    if (!sender) return std::nullopt;
    // The nullopt for an empty tag is turned into an empty list of groups, so here only a missing
    // sender gives nullopt.
    return MembersInRange(GetGroupsByTag(tag).value_or(GroupList()), *sender, range, allow_child);
}

ObjectList VornCreatureRegister::FindTargetsByType(const SceneObject* sender, EntityClassType type, float range,
                                                   bool allow_child) const {
    // A missing sender gives an empty list, not nullopt as in the searches by name and tag.
    return sender ? MembersInRange(GetGroupsByType(type), *sender, range, allow_child) : ObjectList();
}

SceneObject* VornCreatureRegister::GetRandomTargetByName(std::string_view name) const {
    ReferenceGroupObject* group = GetGroupByName(name);
    SceneObject* member = group ? group->GetRandomObject() : nullptr;
    // The scene is searched both when no group has the name and when the group has no member left.
    return member ? member : ObjectTools::GetRandomObjectByName(name);
}

SceneObject* VornCreatureRegister::GetRandomTargetByTag(std::string_view tag) const {
    if (const auto groups = GetGroupsByTag(tag); groups && !groups->empty()) {
        const int count = static_cast<int>(groups->size());
        // A group is drawn first and a member second, so members of small groups come up more
        // often: with groups of 1 and 9 members, the single one is drawn half the time.
        ReferenceGroupObject& group = *(*groups)[count == 1 ? 0 : platform::Rng().Range(0, count)];
        // When the drawn group has no member, the other groups are not tried; the search of the
        // scene follows at once.
        if (SceneObject* member = group.GetRandomObject()) return member;
    }
    return ObjectTools::GetRandomObjectByTag(tag);
}

SceneObject* VornCreatureRegister::AdoptReference(SceneObject* object) {
    // The object is null when the search before it found nothing. The result of AddReference is
    // ignored, so the object is returned whether or not the register took it up.
    AddReference(object);
    return object;
}

SceneObject* VornCreatureRegister::GetReferenceGameObjectByName(std::string_view name) {
    if (!SystemTools::IsValid(name)) return nullptr;
    for (SceneObject* reference : ReferenceGameObjects()) {
        // Both names are trimmed before they are compared, so stray spaces at the ends do not
        // matter; GetReferenceIndexByName compares them exactly.
        if (reference && SystemTools::Trim(reference->Name()) == SystemTools::Trim(name)) return reference;
    }
    return AdoptReference(platform::FindObject(name));
}

SceneObject* VornCreatureRegister::GetReferenceGameObjectByTag(std::string_view tag) {
    if (!SystemTools::IsValid(tag)) return nullptr;
    const ReferenceGroupObject* group = GetGroupByTag(tag);
    // A group with the tag settles the matter; only without one is the scene searched and the
    // object found adopted.
    return group ? group->ReferenceGameObject() : AdoptReference(platform::FindObjectWithTag(tag));
}

SceneObject* VornCreatureRegister::GetReferenceGameObjectByType(EntityClassType type) {
    // The first group of the type answers, even if later ones match too. Without a group, the
    // first matching entity met in the scene is adopted.
    if (const GroupList groups = GetGroupsByType(type); !groups.empty()) return groups.front()->ReferenceGameObject();
    for (const VornWorldEntity* entity : platform::FindComponents<VornWorldEntity>()) {
        if (entity->CompareType(type)) return AdoptReference(&entity->Object());
    }
    return nullptr;
}

ObjectList VornCreatureRegister::ReferenceGameObjects() const {
    ObjectList references;
    // Null references are kept, so that a position in this list is also the position of the group.
    // GetReferenceIndexByName depends on that.
    for (const auto& group : ReferenceGroupObjects) references.push_back(group->ReferenceGameObject());
    return references;
}

int VornCreatureRegister::GetReferenceIndexByName(std::string_view name) const {
    if (!SystemTools::IsValid(name)) return 0;
    const ObjectList references = ReferenceGameObjects();
    const auto found =
        std::ranges::find_if(references, [name](const SceneObject* each) { return each && each->Name() == name; });
    // An unknown name gives 0, as does the first reference, so callers must check the name if the
    // difference matters. With references Wolf, null and Bear, "Bear" gives 2, while "Wolf" and
    // "Fox" both give 0.
    return found == references.end() ? 0 : static_cast<int>(found - references.begin());
}

VornCreatureRegister::Names VornCreatureRegister::ReferenceItemNames() const {
    return GetReferenceNamesByType<VornCreatureItem>();
}

VornCreatureRegister::Names VornCreatureRegister::ReferencePlayerNames() const {
    return GetReferenceNamesByType<VornCreaturePlayer>();
}

VornCreatureRegister::Names VornCreatureRegister::ReferenceZoneNames() const {
    return GetReferenceNamesByType<VornCreatureZone>();
}

VornCreatureRegister::Names VornCreatureRegister::GetReferenceNamesByEntityType(EntityClassType type) const {
    Names names;
    for (const auto& group : GetGroupsByType(type)) names.push_back(group->Name());
    return names;
}

VornCreatureRegister::Names VornCreatureRegister::ReferenceGameObjectNames() const {
    Names names;
    for (const EntityClassType type : HierarchyManagementObject::EntityClassTypes()) {
        Names block = GetReferenceNamesByEntityType(type);
        std::erase(block, "");
        // A one-space entry separates the types, but only between blocks that have names: Wolf and
        // Bear, then nothing, then Axe gives Wolf, Bear, a space, Axe. Code that reads the list
        // must expect such entries, and positions in it do not match group positions.
        if (!names.empty() && !block.empty()) names.emplace_back(" ");
        names.insert(names.end(), block.begin(), block.end());
    }
    return names;
}

}  // namespace Vorn::Creatures
