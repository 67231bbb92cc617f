#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace platform {

class Crowd;
class NavAgent;
class NavMesh;
class TypeRegistry;

/// The creature that the mesh is baked for. A scene needs this component only to change the defaults.
class NavMeshSettings : public Component {
public:
    static void Describe(Type<NavMeshSettings>& type);

    float AgentRadius = 0.5f;
    float AgentHeight = 2;
    float StepHeight = 0.4f;
    float MaxSlope = 45;     ///< Degrees.
    float CellSize = 0.25f;  ///< The grain of the bake; it is coarsened for a very large scene.
};

/// A way between two places of the mesh that are not joined on foot, such as a jump. It is baked with the mesh.
class NavLink : public Component {
public:
    static void Describe(Type<NavLink>& type);

    Vec3 Start;  ///< In the object's own space, like `End`.
    Vec3 End;
    bool IsTwoWay = true;
};

/// The scene's navigation mesh and the agents on it; reached as `Engine::State<Navigation>()`.
/// The mesh is baked from the enabled static colliders and links when a loaded scene first needs it.
class Navigation : public System {
public:
    Navigation();
    ~Navigation() override;

    /// The nearest point of the mesh within `max_distance`.
    std::optional<Vec3> SamplePosition(Vec3 position, float max_distance);
    /// The corners of the way over the mesh, its two ends included; empty when `from` is far from the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

    /// Has the mesh baked anew when it is next needed. The agents keep their destinations.
    void InvalidateMesh();

    void SceneLoaded() override { InvalidateMesh(); }
    void Navigate() override;

private:
    friend class NavAgent;

    /// Null for a scene without walkable ground.
    Crowd* BakedCrowd();
    void DisbandCrowd();

    std::vector<NavAgent*> m_Agents;
    std::unique_ptr<NavMesh> m_Mesh;
    std::unique_ptr<Crowd> m_Crowd;
    bool m_IsBaked = false;
};

void RegisterNavigationTypes(TypeRegistry& registry);

}  // namespace platform
