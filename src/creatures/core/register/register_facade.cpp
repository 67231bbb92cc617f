/*
 * Forwards static calls to the current creature register and supplies the answer when there is
 * none. The usual path is one template that looks up the register, invokes the given member
 * function and otherwise returns the default value of its result type. Functions that need a
 * different fallback or a different result type test the instance themselves. The register is
 * looked up anew in each call, so none is held between calls.
 */
#include "creatures/core/register/register_facade.h"

#include <functional>
#include <type_traits>

namespace Vorn::Creatures {
namespace {

/// Without a register, the result's default value.
template <class Operation, class... Args>
auto AskRegister(Operation operation, Args... arguments) {
    using Result = std::invoke_result_t<Operation, VornCreatureRegister*, Args...>;
    VornCreatureRegister* registry = VornCreatureRegister::Instance();
    // Result() gives null, false, 0 or an empty optional, and is also valid for void, which
    // SendGroupMessage relies on. The operation's type is deduced from the argument, so it must
    // name a member function without overloads.
    return registry ? std::invoke(operation, registry, arguments...) : Result();
}

}  // namespace

bool CreatureRegister::UseDebug() { return !RegisterInstance() || RegisterInstance()->UseDebug; }

const VornCreatureRegister::GroupList& CreatureRegister::ReferenceGroupObjects() {
    // A reference is returned, so the fallback list has to outlive the call. AskRegister would not
    // do here, as it returns by value.
    static const VornCreatureRegister::GroupList kNoGroups;
    return RegisterInstance() ? RegisterInstance()->ReferenceGroupObjects : kNoGroups;
}

bool CreatureRegister::Deregister(SceneObject* object) {
    // AskRegister would answer false without a register; here having nothing to leave counts as
    // success.
    return !RegisterInstance() || RegisterInstance()->Deregister(object);
}

std::optional<ObjectList> CreatureRegister::FindTargetsByType(const SceneObject* sender, EntityClassType type,
                                                              float range, bool allow_child) {
    // The register returns a plain list for this search, so AskRegister would turn a missing
    // register into an empty list. The explicit test keeps the two apart: nullopt means no
    // register, while a null sender gives an empty list.
    if (!RegisterInstance()) return std::nullopt;
    return RegisterInstance()->FindTargetsByType(sender, type, range, allow_child);
}

bool CreatureRegister::AddReference(SceneObject* object) {
    return AskRegister(&VornCreatureRegister::AddReference, object);
}

ReferenceGroupObject* CreatureRegister::Register(SceneObject* object) {
    return AskRegister(&VornCreatureRegister::RegisterInGroup, object);
}

void CreatureRegister::SendGroupMessage(ReferenceGroupObject* sender_group, SceneObject* sender,
                                        const BroadcastMessageDataObject* message) {
    AskRegister(&VornCreatureRegister::SendGroupMessage, sender_group, sender, message);
}

SceneObject* CreatureRegister::GetRandomTargetByName(std::string_view name) {
    return AskRegister(&VornCreatureRegister::GetRandomTargetByName, name);
}

SceneObject* CreatureRegister::GetRandomTargetByTag(std::string_view tag) {
    return AskRegister(&VornCreatureRegister::GetRandomTargetByTag, tag);
}

SceneObject* CreatureRegister::FindNearestTargetByName(const SceneObject* sender, std::string_view name, float distance,
                                                       bool allow_child) {
    return AskRegister(&VornCreatureRegister::FindNearestTargetByName, sender, name, distance, allow_child);
}

SceneObject* CreatureRegister::FindNearestTargetByTag(const SceneObject* sender, std::string_view tag, float range,
                                                      bool allow_child) {
    return AskRegister(&VornCreatureRegister::FindNearestTargetByTag, sender, tag, range, allow_child);
}

SceneObject* CreatureRegister::FindNearestTargetByType(const SceneObject* sender, EntityClassType type, float range,
                                                       bool allow_child) {
    return AskRegister(&VornCreatureRegister::FindNearestTargetByType, sender, type, range, allow_child);
}

std::optional<ObjectList> CreatureRegister::FindTargetsByName(const SceneObject* sender, std::string_view name,
                                                              float distance, bool allow_child) {
    // Nullopt can mean no register, no group of that name or no sender; a search that merely found
    // nobody gives an empty list.
    return AskRegister(&VornCreatureRegister::FindTargetsByName, sender, name, distance, allow_child);
}

std::optional<ObjectList> CreatureRegister::FindTargetsByTag(const SceneObject* sender, std::string_view tag,
                                                             float range, bool allow_child) {
    // Unlike the search by name, a tag that no group has gives an empty list, so nullopt is left
    // for a missing register or sender.
    return AskRegister(&VornCreatureRegister::FindTargetsByTag, sender, tag, range, allow_child);
}

SceneObject* CreatureRegister::GetReferenceGameObjectByName(std::string_view name) {
    return AskRegister(&VornCreatureRegister::GetReferenceGameObjectByName, name);
}

SceneObject* CreatureRegister::GetReferenceGameObjectByTag(std::string_view tag) {
    return AskRegister(&VornCreatureRegister::GetReferenceGameObjectByTag, tag);
}

SceneObject* CreatureRegister::GetReferenceGameObjectByType(EntityClassType type) {
    return AskRegister(&VornCreatureRegister::GetReferenceGameObjectByType, type);
}

int CreatureRegister::GetReferenceIndexByName(std::string_view name) {
    return AskRegister(&VornCreatureRegister::GetReferenceIndexByName, name);
}

}  // namespace Vorn::Creatures
