#pragma once

#include <string_view>
#include <vector>

#include "framework/components/world_object.h"
#include "world/entity/entity_status.h"
#include "world/entity/runtime_behaviour.h"

namespace Vorn::World {

/// Whatever lives in the world and can be registered, damaged, pushed or removed.
class VornWorldEntity : public VornWorldObject {
public:
    static void Describe(platform::Type<VornWorldEntity>& type);

    bool IsLocal = true;  ///< Controlled by this process.
    bool IsPaused = false;
    float BaseOffset = 0;  ///< Height of the pivot above the ground.
    float BaseOffsetMaximum = 1;

    virtual EntityClassType EntityType() const { return EntityClassType::Undefined; }
    virtual bool CompareType(EntityClassType type) const { return EntityType() == type; }

    /// A derived class may answer with a status of its own, so everything goes through this getter.
    virtual EntityStatusObject& Status() const { return m_Status.Get(AsOwner()); }
    virtual void SetStatus(const EntityStatusObject* status) { Status().Copy(status); }
    virtual EntityRuntimeBehaviourObject& RuntimeBehaviour() const { return m_RuntimeOptions.Get(AsOwner()); }
    virtual void SetRuntimeBehaviour(const EntityRuntimeBehaviourObject* options) { RuntimeBehaviour().Copy(options); }

    virtual float Age() const { return Status().Age(); }
    virtual bool IsDestroyed() const { return Status().IsDestroyed(); }
    virtual float Durability() const { return Status().Durability(); }
    virtual float DurabilityInPercent() const { return Status().DurabilityInPercent(); }
    virtual float Mass() const { return Status().Mass(); }

    // The scene's singletons; null when it has none.
    static VornWorldSingleton* World();
    static VornWorldEnvironment* Environment();
    static VornWorldRegister* Registry();

    virtual void Register();
    virtual void Deregister();
    /// Parks or destroys the scene object, as the register decides.
    virtual void Remove();
    /// A removal too, so the object may only be parked.
    virtual void Destroy();
    virtual void Reset() { Status().Reset(); }

    virtual void ApplyDamage(float damage);
    /// `direction` points at the attacker. A child entity passes the damage on to its root, unless its status says not
    /// to.
    virtual void AddDamage(float damage, const Vec3& direction, const Vec3& position, Transform* attacker, float force);

    /// Pushes the root entity. A downward push becomes an upward one.
    virtual void ApplyImpact(const Vec3& direction, float force);
    virtual void UpdateImpactForce();
    /// World units a second.
    const Vec3& ImpactForce() const { return m_ImpactForce; }
    bool HasImpact() const;

    /// The object's own entity, else the nearest above it, else the first below it.
    static VornWorldEntity* GetWorldEntity(const SceneObject* object);

    /// The entity at the very root of the transform's hierarchy, if there is one.
    static VornWorldEntity* GetRootEntity(const Transform* transform);
    /// The same for this entity, which stands in when the root has none.
    VornWorldEntity& GetRootEntity() const;
    VornWorldEntity& RootEntity() const { return GetRootEntity(); }
    Transform& RootEntityTransform() const { return RootEntity().GetTransform(); }
    bool IsRootEntity() const { return &RootEntity() == this; }
    bool IsChildEntity() const { return !IsRootEntity(); }
    bool IsPartOfRoot(const Transform* transform) const;
    /// Includes this entity.
    std::vector<VornWorldEntity*> GetChildEntities() const;
    bool ContainsChild(const VornWorldEntity* entity) const;
    bool UseHierarchyManagement() const { return RuntimeBehaviour().UseHierarchyManagement && IsRootEntity(); }

    // The damage protocol. `method_name` is the message that the message transfers send up the victim's hierarchy.

    /// At the point that the sender faces, or at the target when it faces nothing.
    static void SendDamage(SceneObject* sender, SceneObject* target, DamageTransferType transfer_type, float damage,
                           std::string_view method_name, DamageForceType force_type, float force, float radius);
    /// Hits and pushes the target in full. An explosion, which is all there is without a target, also hits every
    /// other collider within `radius`, falling off linearly. A zero `damage_point` means none.
    static void SendDamage(SceneObject* sender, SceneObject* target, DamageTransferType transfer_type, float damage,
                           std::string_view method_name, const Vec3& damage_point, DamageForceType force_type,
                           float force, float radius);
    /// Delivers to one victim, without pushing it.
    static void SendTargetDamage(SceneObject* sender, SceneObject* target, DamageTransferType transfer_type,
                                 float damage, std::string_view method_name, const Vec3& damage_point,
                                 DamageForceType force_type, float force);

protected:
    void OnRegisterBehaviourEvents() override;
    void OnStart() override { InitSettings(); }
    void OnEnable() override { InitSettings(); }
    void OnDisable() override;
    void OnFrame() override;

    Vec3 m_ImpactForce;

private:
    void InitSettings();

    Lazy<EntityStatusObject> m_Status;
    Lazy<EntityRuntimeBehaviourObject> m_RuntimeOptions;
};

}  // namespace Vorn::World
