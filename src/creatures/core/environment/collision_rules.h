#pragma once

#include <string>
#include <string_view>

#include "creatures/enum_types.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// What one kind of contact does to a creature.
class CollisionDataObject : public VornDataObject {
public:
    static void Describe(platform::Type<CollisionDataObject>& type);

    CollisionDataObject() { Enabled = Foldout = true; }
    explicit CollisionDataObject(const CollisionDataObject* source) : CollisionDataObject() { Copy(source); }

    std::string Name;
    bool UseTag = true;
    std::string Tag;
    bool UseLayer = true;
    int Layer = 0;
    bool UseBodyPart = true;
    std::string BodyPart;              ///< The creature's own collider; empty for triggers and controller hits.
    bool ForceInteraction = false;     ///< Has no effect.
    bool UseBehaviourModeKey = false;  ///< Has no effect: any key that is not empty is used.
    std::string BehaviourModeKey;

    using VornDataObject::Copy;
    /// Takes the amounts of the influences, but not their timer.
    void Copy(const CollisionDataObject* source);

    InfluenceObject& Influences() const;
    void SetInfluences(const InfluenceObject* influences);

    bool Matches(const SceneObject& other, std::string_view contact) const;

private:
    Lazy<InfluenceObject> m_Influences;
};

/// A creature's collision rules, and the kinds of contact that reach them.
class CollisionObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<CollisionObject>& type);

    CollisionObject() = default;
    explicit CollisionObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit CollisionObject(const CollisionObject* source) : VornOwnerObject(source) { Copy(source); }

    bool UseCollider = true;
    bool UseTrigger = false;
    bool UseCharacterController = false;
    bool AllowChildCollisions = false;  ///< The creature's own colliders count too.
    SettingsList<CollisionDataObject> Collisions;

    using VornOwnerObject::Copy;
    void Copy(const CollisionObject* source);
    /// Drops the rules and switches off.
    void Reset() override;

    TargetObject& Target() const;
    bool HasTarget() const;

    /// The enabled rules that match, in order.
    SettingsList<CollisionDataObject> CheckCollider(const platform::Collider* collider, std::string_view contact) const;

private:
    Lazy<TargetObject> m_Target;
};

}  // namespace Vorn::Creatures::inline Objects
