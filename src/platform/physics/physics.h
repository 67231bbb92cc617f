#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"

namespace platform {

class ColliderIndex;
class ContactEvents;
class Dynamics;
class TypeRegistry;

/// The settings and the step of the physical world; reached as `Engine::State<Physics>()`.
class Physics : public System {
public:
    Physics();
    ~Physics() override;

    Vec3 Gravity{0, -9.81f, 0};
    bool QueriesHitTriggers = true;  ///< What `TriggerMode::UseGlobal` means.

    /// Layers that ignore each other pass through one another and raise no events. Queries do not care.
    void IgnoreLayerCollision(int layer, int other_layer, bool ignore = true);
    LayerMask LayersTouching(int layer) const { return ~m_IgnoredLayers[layer]; }

    void Simulate(float step) override;

    // For the classes of this folder.
    ColliderIndex& Colliders() { return *m_Colliders; }
    Dynamics& Bodies() { return *m_Bodies; }

private:
    std::array<int, kLayerCount> m_IgnoredLayers{};
    std::unique_ptr<ColliderIndex> m_Colliders;
    std::unique_ptr<Dynamics> m_Bodies;
    std::unique_ptr<ContactEvents> m_Events;
};

/// Hands settings from scene data to `Physics` when it is created.
class PhysicsSettings : public Component {
public:
    static void Describe(Type<PhysicsSettings>& type);

    Vec3 Gravity{0, -9.81f, 0};
    bool QueriesHitTriggers = true;
    std::map<std::string, LayerMask> IgnoredLayers;  ///< For a layer's name, the layers it passes through.

protected:
    void OnCreate() override;
};

inline Vec3 Gravity() { return Engine::State<Physics>().Gravity; }

void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace platform
