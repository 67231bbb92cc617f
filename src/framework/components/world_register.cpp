/*
 * Spawns, removes and attaches scene objects, letting event handlers step in before the built-in
 * way runs. A spawn asks the spawn hook first and falls back to `Instantiate`, which clones the
 * template unless its own hook has handlers. Removal and destruction take one shared route and
 * differ only in the hook they pass. While enabled, the register also listens for scene loads and
 * logs a running count.
 */
#include "framework/components/world_register.h"

#include "framework/debug.h"
#include "framework/tools/system_tools.h"
#include "framework/world_manager.h"
#include "platform/scene/describe.h"
#include "platform/scene/scenes.h"

namespace Vorn::World {
namespace {

// Kept in the engine's state, so every register adds to the same count.
struct SceneLoadsSeen {
    int Count = 0;
};

// With handlers the object's fate is theirs: nothing is destroyed here, and the answer stays false
// unless one sets the flag.
bool DisposeThrough(const VornWorldRegister::RemovalHook& hook, SceneObject* object) {
    if (!object) return false;
    if (!hook.HasHandlers()) {
        WorldManager::Destroy(object);
        return true;
    }
    bool disposed = false;
    hook(object, disposed);
    return disposed;
}

}  // namespace

void VornWorldRegister::Describe(platform::Type<VornWorldRegister>& type) {
    type.Extends<VornWorldSingleton>();
    type.Fields(FIELD(m_Options), FIELD(LocalPlayer), FIELD(UsePoolManagement), FIELD(GridSize), FIELD(RandomSeed),
                FIELD(CustomRandomSeed));
}

void VornWorldRegister::OnEnable() {
    m_LevelLoadSubscription =
        platform::Engine::State<platform::Scenes>().Loaded.Subscribe(*this, &VornWorldRegister::OnLevelLoad);
}

void VornWorldRegister::OnDisable() {
    // Uses the id kept by `OnEnable`, so the two must stay paired.
    platform::Engine::State<platform::Scenes>().Loaded.Unsubscribe(m_LevelLoadSubscription);
}

void VornWorldRegister::OnLevelLoad(const std::string& /*scene*/) {
    const int count = ++platform::Engine::State<SceneLoadsSeen>().Count;
    VornDebug::LogInfo("LEVEL GELADEN : " + std::to_string(count));
}

SceneObject* VornWorldRegister::TryCustomSpawn(SceneObject* reference, const Vec3& position, const Quat& rotation) {
    SceneObject* spawned = nullptr;
    OnSpawnObject(spawned, reference, position, rotation);
    return spawned;
}

SceneObject* VornWorldRegister::Spawn(SceneObject* reference, const Vec3& position, const Quat& rotation) {
    if (!reference) return nullptr;
    if (SceneObject* spawned = TryCustomSpawn(reference, position, rotation)) return spawned;
    return Instantiate(reference, position, rotation);
}

SceneObject* VornWorldRegister::Instantiate(SceneObject* reference, const Vec3& position, const Quat& rotation) {
    if (!reference) return nullptr;
    // Once a handler exists there is no clone to fall back on, so a slot left null reaches the
    // caller as null.
    if (!OnInstantiateObject.HasHandlers()) return &platform::Clone(*reference, position, rotation);
    SceneObject* made = nullptr;
    OnInstantiateObject(made, reference, position, rotation);
    return made;
}

bool VornWorldRegister::Remove(SceneObject* object) { return DisposeThrough(OnRemoveObject, object); }
bool VornWorldRegister::Destroy(SceneObject* object) { return DisposeThrough(OnDestroyObject, object); }

bool VornWorldRegister::AttachToTransform(SceneObject* object, Transform* parent) {
    // Goes through the virtual overload, so overriding that one changes both.
    return AttachToTransform(object, parent, true);
}

bool VornWorldRegister::AttachToTransform(SceneObject* object, Transform* parent, bool use_transform_position) {
    if (!object) return false;
    SystemTools::Reparent(*object, parent, use_transform_position);
    SystemTools::SetCarried(*object, true);
    return true;
}

bool VornWorldRegister::DetachFromTransform(SceneObject* object) {
    if (!object) return false;
    object->SetParent(nullptr);
    SystemTools::SetCarried(*object, false);
    return true;
}

}  // namespace Vorn::World
