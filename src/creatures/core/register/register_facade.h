/*
 * Offers the creature register's functions as static calls, so that callers need neither hold a
 * register nor test for one. A call goes to the instance that exists at that moment and hands back
 * its answer, or a fixed one when there is no instance. The class adds no data of its own, so
 * answers follow whichever register is current.
 */
#pragma once

#include "creatures/core/register/creature_register.h"
#include "framework/world_manager.h"

namespace Vorn::Creatures {

/// The front of the creature register. In a scene without one it answers null, false and 0, unless noted.
class CreatureRegister : public WorldManager {
public:
    // Callers that use the pointer directly must test it for null themselves, which the functions
    // below do for them.
    static VornCreatureRegister* RegisterInstance() { return VornCreatureRegister::Instance(); }
    /// True without a register.
    static bool UseDebug();
    // Refers to the register's own list, not a copy, so it must not be used after that register is
    // gone.
    static const VornCreatureRegister::GroupList& ReferenceGroupObjects();

    static bool AddReference(SceneObject* object);
    static ReferenceGroupObject* Register(SceneObject* object);
    /// True without a register.
    static bool Deregister(SceneObject* object);
    static void SendGroupMessage(ReferenceGroupObject* sender_group, SceneObject* sender,
                                 const BroadcastMessageDataObject* message);

    static SceneObject* GetRandomTargetByName(std::string_view name);
    static SceneObject* GetRandomTargetByTag(std::string_view tag);

    static SceneObject* FindNearestTargetByName(const SceneObject* sender, std::string_view name, float distance,
                                                bool allow_child);
    static SceneObject* FindNearestTargetByTag(const SceneObject* sender, std::string_view tag, float range,
                                               bool allow_child);
    static SceneObject* FindNearestTargetByType(const SceneObject* sender, EntityClassType type, float range,
                                                bool allow_child);
    static std::optional<ObjectList> FindTargetsByName(const SceneObject* sender, std::string_view name, float distance,
                                                       bool allow_child);
    static std::optional<ObjectList> FindTargetsByTag(const SceneObject* sender, std::string_view tag, float range,
                                                      bool allow_child);
    static std::optional<ObjectList> FindTargetsByType(const SceneObject* sender, EntityClassType type, float range,
                                                       bool allow_child);

    // Not a plain query: when no group matches, the scene is searched and the object found is
    // offered to the register as a new reference. The same holds for tag and type.
    static SceneObject* GetReferenceGameObjectByName(std::string_view name);
    static SceneObject* GetReferenceGameObjectByTag(std::string_view tag);
    static SceneObject* GetReferenceGameObjectByType(EntityClassType type);
    static int GetReferenceIndexByName(std::string_view name);
};

}  // namespace Vorn::Creatures
