#pragma once

#include <memory>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace platform {

class Walker;

enum class PathStatus { Complete, Partial, Invalid };

/// Walks its object over the navigation mesh and keeps apart from other agents. It follows a write to its
/// transform. Off the mesh it stands still, and every call is harmless.
class NavAgent : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    NavAgent();
    ~NavAgent() override;

    float Speed = 3.5f;
    float Acceleration = 8;
    float AngularSpeed = 120;  ///< Degrees per second; 0 leaves the rotation alone.
    float StoppingDistance = 0;
    float Radius = 0.5f;
    float Height = 2;
    float BaseOffset = 0;            ///< How far the transform lies above the mesh.
    bool CrossesLinksItself = true;  ///< Otherwise it waits at a link until `CompleteLink`.

    bool IsOnMesh() const;
    Vec3 Velocity() const;

    /// Cheap enough for every frame. The old path is kept while the new one is pending, which is until the agents
    /// next move. False off the mesh and for a place that is not finite.
    bool SetDestination(Vec3 destination);
    /// The own position when there is none.
    Vec3 Destination() const;
    void ResetPath();

    bool IsPathPending() const;
    /// False again once the agent stands at the end of a complete path.
    bool HasPath() const;
    /// Of the path last planned. A partial one ends as near to the destination as the mesh allows.
    PathStatus GetPathStatus() const;
    /// From the agent to the path's end; empty without a path.
    std::vector<Vec3> PathCorners() const;
    float RemainingDistance() const;

    /// Brakes, and keeps the path.
    void Stop() { m_IsStopped = true; }
    void Resume() { m_IsStopped = false; }
    bool IsStopped() const { return m_IsStopped; }

    bool IsOnLink() const;
    /// The far end of the link it is on; otherwise the own position.
    Vec3 LinkEnd() const;
    /// Puts the agent at the link's far end, from where it walks on.
    void CompleteLink();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    /// Null while the agent is switched off or off the mesh.
    Walker* Placed() const;

    std::unique_ptr<Walker> m_Walker;
    bool m_IsStopped = false;
};

}  // namespace platform
