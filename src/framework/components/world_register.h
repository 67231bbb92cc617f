#pragma once

#include <string>

#include "framework/components/world_singleton.h"
#include "framework/objects/register_options.h"

namespace Vorn::World {

/// The scene's one authority on spawning, removing and attaching objects, and the holder of the world's physics
/// settings. It is reached through `WorldManager`. A null object or template gives null or false.
class VornWorldRegister : public VornWorldSingleton {
public:
    static void Describe(platform::Type<VornWorldRegister>& type);

    /// Null when the scene has none.
    static VornWorldRegister* Instance() { return FindInstance<VornWorldRegister>(); }

    Ref<SceneObject> LocalPlayer;
    bool UsePoolManagement = false;  ///< The creature register runs its spawning pools.
    Vec3 GridSize = Vec3::One();
    RandomSeedType RandomSeed = RandomSeedType::DEFAULT;
    int CustomRandomSeed = 23;

    /// Gives the slot for the result, the template and the pose.
    using CreationHook = Event<SceneObject*&, SceneObject*, Vec3, Quat>;
    /// Gives the object, and the flag to set when it has been dealt with.
    using RemovalHook = Event<SceneObject*, bool&>;

    CreationHook OnSpawnObject;  ///< A slot left empty falls back to `Instantiate`.
    // With a handler, each of these three replaces the register's own way altogether.
    CreationHook OnInstantiateObject;
    RemovalHook OnRemoveObject;
    RemovalHook OnDestroyObject;

    RegisterOptionsObject& Options() const { return *m_Options; }
    void SetOptions(const RegisterOptionsObject* options) { Options().Copy(options); }

    /// Called after each scene load while the register is enabled.
    virtual void OnLevelLoad(const std::string& scene);

    virtual void Register(SceneObject*) {}
    virtual bool Deregister(SceneObject*) { return true; }

    virtual SceneObject* Spawn(SceneObject* reference, const Vec3& position, const Quat& rotation);
    virtual SceneObject* Instantiate(SceneObject* reference, const Vec3& position, const Quat& rotation);
    virtual bool Remove(SceneObject* object);
    virtual bool Destroy(SceneObject* object);

    virtual bool AttachToTransform(SceneObject* object, Transform* parent);
    /// Also activates the object, freezes its body and disables its colliders.
    virtual bool AttachToTransform(SceneObject* object, Transform* parent, bool use_transform_position);
    virtual bool DetachFromTransform(SceneObject* object);

    virtual Color GetDebugDefaultColor(const SceneObject*) const { return Color::Red(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// What the spawn hook produces; null when it has no handler or they leave the slot empty.
    SceneObject* TryCustomSpawn(SceneObject* reference, const Vec3& position, const Quat& rotation);

private:
    Lazy<RegisterOptionsObject> m_Options;
    platform::SubscriptionId m_LevelLoadSubscription = 0;
};

}  // namespace Vorn::World
