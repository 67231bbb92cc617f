#pragma once

// For the source files of this folder only.

#include "platform/navigation/crowd.h"
#include "platform/navigation/route.h"

namespace platform {

/// The live side of an enabled agent. It is on the mesh (in the crowd, with a route), on a link, or nowhere.
class Walker {
public:
    explicit Walker(NavAgent& agent) : m_Agent(agent) {}
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;
    ~Walker() { LeaveCrowd(); }

    /// Finds its place, at first and after a write to the transform. False when there is none.
    bool Locate(Crowd& crowd);
    /// Keeps the destination, and looks for its place again at the next chance.
    void LeaveCrowd();

    // The steps of one frame; the crowd moves between the last two.
    /// `spare_searches` limits the searches that would only improve a route that still leads to its goal.
    void Plan(int& spare_searches);
    void Steer(float seconds);
    void Advance(float seconds);

    void SetDestination(Vec3 destination);
    void ResetPath();
    void CompleteLink();

    std::optional<Vec3> Destination() const { return m_Destination; }
    std::optional<Vec3> LinkEnd() const { return m_LinkEnd; }
    bool IsPending() const { return m_IsPending; }
    bool HasPath() const { return m_HasPath; }
    PathStatus Status() const { return m_Status; }
    std::vector<Vec3> Corners() const;
    Vec3 Velocity() const { return m_Velocity; }

private:
    bool CanKeepRoute(int& spare_searches);
    Vec3 WishedVelocity(const Route::Outlook& outlook, float seconds) const;
    void EnterLink(dtPolyRef link);
    void CrossLink(float seconds);
    Vec3 Feet() const;
    void WritePose(Vec3 feet, float turn_seconds);

    NavAgent& m_Agent;
    Crowd* m_Crowd = nullptr;
    int m_Slot = -1;
    std::optional<Route> m_Route;         ///< Present exactly while it is in the crowd.
    std::optional<Vec3> m_KnownPosition;  ///< Of the transform, when last looked at or written.
    std::optional<Vec3> m_Destination;
    std::optional<Vec3> m_PlannedFor;  ///< The destination at the route's last search.
    std::optional<Vec3> m_LinkEnd;
    Vec3 m_Wish;  ///< The velocity it would have on its own. It faces this way, however it is jostled.
    Vec3 m_Velocity;
    PathStatus m_Status = PathStatus::Complete;
    bool m_IsPending = false;
    bool m_HasPath = false;
};

}  // namespace platform
