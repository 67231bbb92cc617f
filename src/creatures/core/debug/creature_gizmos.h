#pragma once

#include <vector>

#include "creatures/forward.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {

enum class LabelType { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple, None };

}  // namespace EnumTypes

inline namespace Objects {

class InteractorObject;
class TargetMoveObject;

/// Draws a creature's routes in the gizmo passes. Without a creature on its owner it draws none.
class GizmoObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<GizmoObject>& type);

    GizmoObject() = default;
    explicit GizmoObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}

    float Level = 0;  ///< Raises the whole drawing.

    bool ShowPath = true;
    int PathPositionsLimit = 1000;  ///< 0 or less is none.
    float PathPrecision = 0.5f;     ///< The least distance between two points of the trail.
    Color MovePreviousPathColor{0, 0.5f, 0.5f, 0.5f};
    Color MoveCurrentPathColor{0, 0.9f, 0.9f};

    bool ShowPatrol = true;
    Color TargetStoppingDistanceColor{1, 0, 0, 0.05f};  ///< Made opaque, the colour of the patrol route.

    bool ShowInteractor = true;
    Color TargetColor{0, 0.5f, 1, 0.5f};
    Color ActiveTargetColor{0, 0, 1};  ///< For the paths around the object that the creature is after.

    // These have no effect.
    bool ShowText = true;
    bool UseObjectLevel = true;
    bool ShowHome = true;
    bool ShowOutpost = true;
    bool ShowEscort = true;
    LabelType Label = LabelType::Blue;
    Color TargetSelectionRangeColor{0, 0, 1, 0.05f};
    Color TargetRandomRangeColor{1, 1, 0, 0.05f};
    Color MoveColor{0, 0.5f, 0.5f, 0.5f};
    Color MoveProjectedPathColor{0, 0.9f, 0.9f};
    Color MoveEscapeColor{0, 0.75f, 0.75f, 0.5f};
    Color MoveAvoidColor = MoveEscapeColor;
    Color MoveDetourColor = MoveEscapeColor;
    Color MoveOrbitColor = MoveEscapeColor;
    Color InteractionColor{0.75f, 0.5f, 0.65f};

    VornCreatureControl* CreatureControl() const;

    /// The height to draw at: that of the object, or for null that of the creature, plus `Level`.
    float GetLevel(const SceneObject* object = nullptr) const;
    /// That of the ground there, plus `Level`.
    float GetLevel(const Vec3& position) const;

    /// The closed route through the enabled waypoints.
    void DrawPatrol() const;
    /// For each object that an interactor may choose, the way through its rules' move positions.
    void DrawInteraction() const;
    /// Extends and draws the trail behind the creature, then its agent's path ahead.
    void DrawPathGizmos();

    /// A sector of `angle` to either side, with dotted arcs at the limits that the radius has not reached.
    void DrawDirectionAngle(const Transform* center, float radius, float angle, float max, float min) const;
    /// A sector that goes on at another angle beyond its inner radius.
    void DrawDirectionAngle(const Transform* center, float inner_radius, float outer_radius, float outer_radius_max,
                            float outer_radius_min, float inner_angle, float outer_angle) const;

    // These draw nothing.
    void DrawHome() const {}
    void DrawOutpost() const {}
    void DrawEscort() const {}
    void DrawMoveGizmos() const {}
    void DrawOwnerGizmos(const Color&) const {}
    /// Answers the height at which the target would be drawn.
    float DrawTargetGizmos(const TargetObject* target, const Color& color = {},
                           const Color& selection_color = {}) const;
    Vec3 DrawBehaviourModeGizmos(const TargetObject*, const BehaviourModeObject*) const { return Vec3::Zero(); }
    void DrawBehaviourModeRuleGizmos(const TargetObject*, const BehaviourModeRuleObject*) const {}

private:
    /// A point of a route, and how far from it the lines end.
    struct Stop {
        Vec3 Position;
        float Offset = 0;
    };

    Stop StopAtWaypoint(const TargetObject& waypoint) const;
    Stop StopBeside(SceneObject& object, const TargetMoveObject& move) const;
    void DrawApproach(const InteractorObject& interactor, SceneObject& object) const;
    void ExtendTrail();

    mutable Ref<VornCreatureControl> m_CreatureControl;
    std::vector<Vec3> m_PathPositions;  ///< Oldest first.
    Vec3 m_PreviousOwnerPosition;
};

}  // namespace Objects
}  // namespace Vorn::Creatures
