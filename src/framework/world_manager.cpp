/*
 * Passes requests about the world to the register of the scene, and falls back to defaults or
 * plain engine calls when there is none. The register is looked up anew on each call, so it may
 * appear or vanish between calls. Settings are read through small helpers that take a pointer to a
 * member of the options, which keeps the fallback in one place for each kind of setting. Spawning
 * raises the position before the choice between register and engine, so both get the same one.
 */
#include "framework/world_manager.h"

#include "framework/components/world_entity.h"
#include "framework/components/world_register.h"
#include "framework/tools/position_tools.h"
#include "framework/tools/system_tools.h"

namespace Vorn::World {
namespace {

// The options belong to the register, so the pointer should be used at once and not kept.
const RegisterOptionsObject* WorldOptions() {
    const VornWorldRegister* registry = VornWorldRegister::Instance();
    return registry ? &registry->Options() : nullptr;
}

// `T` is deduced from both the member and the fallback, so the two must have the same type.
template <class T>
T WorldOptionOr(T RegisterOptionsObject::*option, T fallback) {
    const RegisterOptionsObject* options = WorldOptions();
    return options ? options->*option : fallback;
}

// The options hand out a reference; it becomes a pointer here so that null can stand for a missing
// register.
LayerObject* WorldLayers(LayerObject& (RegisterOptionsObject::*list)() const) {
    const RegisterOptionsObject* options = WorldOptions();
    return options ? &(options->*list)() : nullptr;
}

platform::LayerMask WorldMask(platform::LayerMask (RegisterOptionsObject::*mask)() const) {
    const RegisterOptionsObject* options = WorldOptions();
    return options ? (options->*mask)() : platform::kDefaultRayLayers;
}

// Reads the offset from the template, since the new object does not exist yet. A `BaseOffset` of
// 0.5 turns a height of 2 into 2.5. A template without an entity is placed exactly where asked.
Vec3 RaisedByBaseOffset(const SceneObject& reference, const Vec3& position) {
    const auto* entity = reference.GetComponent<VornWorldEntity>();
    return entity ? position.WithY(position.y + entity->BaseOffset) : position;
}

}  // namespace

SceneObject* WorldManager::LocalPlayer() {
    const VornWorldRegister* registry = VornWorldRegister::Instance();
    return registry ? registry->LocalPlayer.Get() : nullptr;
}

void WorldManager::SetLocalPlayer(SceneObject* player) {
    if (VornWorldRegister* registry = VornWorldRegister::Instance()) registry->LocalPlayer = player;
}

GroundCheckType WorldManager::GroundCheck() {
    return WorldOptionOr(&RegisterOptionsObject::GroundCheck, GroundCheckType::NONE);
}

WaterCheckType WorldManager::WaterCheck() {
    return WorldOptionOr(&RegisterOptionsObject::WaterCheck, WaterCheckType::DEFAULT);
}

ObstacleCheckType WorldManager::ObstacleCheck() {
    return WorldOptionOr(&RegisterOptionsObject::ObstacleCheck, ObstacleCheckType::NONE);
}

platform::TriggerMode WorldManager::TriggerInteraction() {
    return WorldOptionOr(&RegisterOptionsObject::TriggerInteraction, platform::TriggerMode::UseGlobal);
}

LayerObject* WorldManager::GroundLayer() { return WorldLayers(&RegisterOptionsObject::GroundLayer); }
LayerObject* WorldManager::WaterLayer() { return WorldLayers(&RegisterOptionsObject::WaterLayer); }
LayerObject* WorldManager::ObstacleLayer() { return WorldLayers(&RegisterOptionsObject::ObstacleLayer); }

platform::LayerMask WorldManager::GroundLayerMask() { return WorldMask(&RegisterOptionsObject::GroundLayerMask); }
platform::LayerMask WorldManager::WaterLayerMask() { return WorldMask(&RegisterOptionsObject::WaterLayerMask); }
platform::LayerMask WorldManager::ObstacleLayerMask() { return WorldMask(&RegisterOptionsObject::ObstacleLayerMask); }

platform::LayerMask WorldManager::OverlapPreventionLayerMask() {
    return WorldMask(&RegisterOptionsObject::OverlapPreventionLayerMask);
}

void WorldManager::Register(SceneObject* object) {
    if (VornWorldRegister* registry = VornWorldRegister::Instance()) registry->Register(object);
}

void WorldManager::Deregister(SceneObject* object) {
    if (VornWorldRegister* registry = VornWorldRegister::Instance()) registry->Deregister(object);
}

SceneObject* WorldManager::Spawn(SceneObject* reference, const Vec3& position, const Quat& rotation) {
    // The template is dereferenced for its offset next, so null has to be turned away first.
    if (!reference) return nullptr;
    const Vec3 raised = RaisedByBaseOffset(*reference, position);
    VornWorldRegister* registry = VornWorldRegister::Instance();
    return registry ? registry->Spawn(reference, raised, rotation) : &platform::Clone(*reference, raised, rotation);
}

SceneObject* WorldManager::Instantiate(SceneObject* reference, const Vec3& position, const Quat& rotation) {
    if (!reference) return nullptr;
    const Vec3 raised = RaisedByBaseOffset(*reference, position);
    VornWorldRegister* registry = VornWorldRegister::Instance();
    return registry ? registry->Instantiate(reference, raised, rotation)
                    : &platform::Clone(*reference, raised, rotation);
}

// A null object does no harm without a register, because `SystemTools::Destroy` ignores it.
void WorldManager::Remove(SceneObject* object) {
    if (VornWorldRegister* registry = VornWorldRegister::Instance()) {
        registry->Remove(object);
    } else {
        Destroy(object);
    }
}

// Drops the answer of `SystemTools::Destroy`, so a caller cannot tell that the object was null.
void WorldManager::Destroy(SceneObject* object) { SystemTools::Destroy(object); }

void WorldManager::Destroy(SceneObject* object, float delay) {
    if (platform::IsPlaying()) platform::Destroy(object, delay);
}

bool WorldManager::AttachToTransform(SceneObject* object, Transform* parent, bool use_transform_position) {
    if (VornWorldRegister* registry = VornWorldRegister::Instance()) {
        return registry->AttachToTransform(object, parent, use_transform_position);
    }
    // Uses `Reparent` rather than `SystemTools::AttachToTransform`, which would also activate the
    // object and freeze its body. A null parent makes the object a root with its pose not taken
    // from anything.
    if (object) SystemTools::Reparent(*object, parent, use_transform_position);
    return true;
}

bool WorldManager::DetachFromTransform(SceneObject* object) {
    if (VornWorldRegister* registry = VornWorldRegister::Instance()) return registry->DetachFromTransform(object);
    if (object) object->SetParent(nullptr);
    return true;
}

Color WorldManager::GetDebugDefaultColor(const SceneObject* object) {
    const VornWorldRegister* registry = VornWorldRegister::Instance();
    return registry ? registry->GetDebugDefaultColor(object) : Color::Red();
}

// Casts a ray whatever the ground check option says. The option decides only the layers: the
// configured ground layers for `RAYCAST`, the default ray layers otherwise.
float WorldManager::GetGroundLevel(const Vec3& position, float offset) {
    const platform::LayerMask mask =
        GroundCheck() == GroundCheckType::RAYCAST ? GroundLayerMask() : platform::kDefaultRayLayers;
    return PositionTools::GetGroundLevel(position, GroundCheckType::RAYCAST, mask, PositionTools::kGroundRayLow,
                                         PositionTools::kGroundRayHigh, offset);
}

void WorldManager::SetGroundLevel(Transform* transform, float offset) {
    if (!transform) return;
    // The transform's own colliders are off during the ray cast, or the ray could hit the object
    // itself and take it for ground. They must stay off until the level has been found.
    SystemTools::EnableColliders(transform, false);
    const Vec3 position = transform->Position();
    // The offset goes into the query and is then added to the level found. Ground at 3 with an
    // offset of 0.5 puts the transform at 3.5, with x and z unchanged.
    transform->SetPosition(position.WithY(GetGroundLevel(position, offset) + offset));
    SystemTools::EnableColliders(transform, true);
}

}  // namespace Vorn::World
