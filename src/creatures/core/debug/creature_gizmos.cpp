/*
 * Draws a creature's trail, its agent's path, its patrol loop and the ways to its interaction
 * objects as gizmos. The creature's control is found through the owner, and the route passes end
 * early without it. Patrol and interaction routes are chains of stops, each joined to the one
 * before. The trail is kept between calls, so it grows by being drawn. The sector drawings set no
 * colour and use the tint that the pen has.
 */
#include "creatures/core/debug/creature_gizmos.h"

#include <array>

#include "creatures/behaviour/interaction/interaction.h"
#include "creatures/behaviour/missions/missions.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/motion/move_object.h"
#include "framework/tools/custom_gizmos.h"
#include "framework/tools/position_tools.h"
#include "framework/world_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

void DrawSectorArc(const Transform& center, float radius, float angle, float level, bool dotted) {
    CustomGizmos::Arc(&center, radius, 1, -angle, angle, level, dotted);
}

// `level` replaces the height of the computed point, so the whole sector lies in one horizontal
// plane.
Vec3 SectorPoint(const Transform& center, float radius, float angle, float level) {
    return PositionTools::GetDirectionPosition(&center, angle, radius).WithY(level);
}

}  // namespace

void GizmoObject::Describe(platform::Type<GizmoObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(ShowPath), FIELD(PathPositionsLimit), FIELD(PathPrecision), FIELD(ShowText), FIELD(Level),
                FIELD(UseObjectLevel), FIELD(ShowHome), FIELD(ShowOutpost), FIELD(ShowEscort), FIELD(ShowPatrol),
                FIELD(ShowInteractor), FIELD(Label));
    type.Fields(FIELD(TargetColor), FIELD(ActiveTargetColor), FIELD(TargetStoppingDistanceColor),
                FIELD(TargetSelectionRangeColor), FIELD(TargetRandomRangeColor), FIELD(MoveColor),
                FIELD(MovePreviousPathColor), FIELD(MoveCurrentPathColor), FIELD(MoveProjectedPathColor),
                FIELD(MoveEscapeColor), FIELD(MoveAvoidColor), FIELD(MoveDetourColor), FIELD(MoveOrbitColor),
                FIELD(InteractionColor));
}

VornCreatureControl* GizmoObject::CreatureControl() const {
    // Only a successful search is kept, so a control that is added later is still found.
    if (!m_CreatureControl && Owner()) m_CreatureControl = Owner()->GetComponent<VornCreatureControl>();
    return m_CreatureControl;
}

float GizmoObject::GetLevel(const SceneObject* object) const {
    if (!object && CreatureControl()) object = &CreatureControl()->Object();
    return (object ? object->GetTransform().Position().y : 0) + Level;
}

float GizmoObject::GetLevel(const Vec3& position) const { return WorldManager::GetGroundLevel(position) + Level; }

float GizmoObject::DrawTargetGizmos(const TargetObject* target, const Color&, const Color&) const {
    return target ? GetLevel(target->TargetGameObject()) : Level;
}

GizmoObject::Stop GizmoObject::StopAtWaypoint(const TargetObject& waypoint) const {
    // Only x and z come from the move position; the height is that of the waypoint's object, or
    // the creature's if it has none.
    return {waypoint.TargetMovePosition().WithY(GetLevel(waypoint.TargetGameObject())),
            waypoint.Move().StoppingDistance};
}

GizmoObject::Stop GizmoObject::StopBeside(SceneObject& object, const TargetMoveObject& move) const {
    // A stand-in, so that drawing binds none of the creature's own targets and draws no random offset.
    TargetObject stand_in(TargetType::INTERACTOR);
    stand_in.OverrideTargetGameObject(&object);
    stand_in.SetMove(&move);
    const bool uses_offset = move.Enabled && move.MovePositionType == TargetMovePositionType::Offset;
    const Vec3 position = uses_offset ? stand_in.TargetOffsetPosition() : stand_in.TargetMovePosition();
    // Passing a position picks the ground overload of `GetLevel`, so the stop follows the terrain
    // and not the object's height.
    return {position.WithY(GetLevel(position)), move.StoppingDistance};
}

void GizmoObject::DrawPatrol() const {
    if (!ShowPatrol || !CreatureControl()) return;
    const PatrolObject& patrol = CreatureControl()->Creature().Missions().Patrol();
    if (!patrol.TargetReady()) return;

    const CustomGizmos::ColorKeeper keeper;
    CustomGizmos::Pen().Tint = TargetStoppingDistanceColor.WithAlpha(1);
    // Starting at the last valid waypoint closes the loop with the first line drawn: for A, B and
    // C the lines are C-A, A-B and B-C.
    const WaypointObject* last = patrol.Waypoints().GetLastValidWaypoint();
    Stop from = last ? StopAtWaypoint(*last) : Stop();
    for (const auto& waypoint : patrol.Waypoints().Waypoints()) {
        // `from` stays put for a skipped waypoint, so its neighbours are joined directly: without
        // B the lines are C-A and A-C.
        if (!waypoint->Enabled || !waypoint->IsValidAndReady()) continue;
        const Stop to = StopAtWaypoint(*waypoint);
        CustomGizmos::OffsetPath(from.Position, from.Offset, to.Position, to.Offset, false, true);
        from = to;
    }
}

void GizmoObject::DrawInteraction() const {
    if (!ShowInteractor || !CreatureControl()) return;
    const CustomGizmos::ColorKeeper keeper;
    for (const auto& interactor : CreatureControl()->Creature().Interaction().Interactors()) {
        if (!interactor->Enabled) continue;
        const auto objects = interactor->GetAllTargetGameObjects(Owner());
        if (!objects) continue;
        for (SceneObject* object : *objects) DrawApproach(*interactor, *object);
    }
}

void GizmoObject::DrawApproach(const InteractorObject& interactor, SceneObject& object) const {
    const Transform& pose = object.GetTransform();
    CustomGizmos::Arrow(pose.Position(), pose.Forward() * interactor.Move().StoppingDistance, 0.5f, 20);

    const TargetObject* active = CreatureControl()->Creature().ActiveTarget();
    CustomGizmos::Pen().Tint = active && active->TargetGameObject() == &object ? ActiveTargetColor : TargetColor;

    // With rules at P1 and P2 the route runs from the interactor's own stop P0 to P1, on to P2 and
    // last to the object.
    Stop from = StopBeside(object, interactor.Move());
    const auto go_on_to = [&from](const Stop& to, bool arrows) {
        // A start at exactly zero counts as no position: no line leaves it, but the route still
        // goes on from `to`.
        if (from.Position != Vec3::Zero()) {
            CustomGizmos::OffsetPath(from.Position, from.Offset, to.Position, to.Offset, arrows, true);
        }
        from = to;
    };
    for (const auto& rule : interactor.Rules()) {
        if (!rule->Enabled) continue;
        // A rule without a position of its own leads back to the interactor's stop.
        go_on_to(StopBeside(object, rule->OverrideTargetMovePosition ? rule->Move() : interactor.Move()), true);
    }
    go_on_to({pose.Position()}, false);
}

void GizmoObject::DrawPathGizmos() {
    if (!ShowPath || !CreatureControl()) return;
    // Comes after the `ShowPath` test, so no points are recorded while the path is hidden, and
    // before the drawing, so a new point shows at once.
    ExtendTrail();
    const CustomGizmos::ColorKeeper keeper;
    CustomGizmos::Pen().Tint = MovePreviousPathColor;
    CustomGizmos::Polyline(m_PathPositions);

    const MoveObject& move = CreatureControl()->Creature().Move();
    if (!move.UseNavMeshAgent()) return;
    CustomGizmos::Pen().Tint = MoveCurrentPathColor;
    CustomGizmos::Polyline(move.NavMeshAgentComponent()->PathCorners());
}

void GizmoObject::ExtendTrail() {
    // At most one point goes per call, so after the limit is lowered the trail shrinks gradually.
    // The oldest goes even if no new point follows: at a limit of 1000, a resting creature's trail
    // settles at 999.
    if (PathPositionsLimit > 0 && std::ssize(m_PathPositions) >= PathPositionsLimit) {
        m_PathPositions.erase(m_PathPositions.begin());
    }
    const Vec3 position = CreatureControl()->GetTransform().Position().WithY(GetLevel());
    // Measured from the last recorded point, so slow steps add up: at a precision of 0.5, steps of
    // 0.2 in a line reach 0.2, 0.4 and then 0.6, which is recorded.
    if (Distance(position, m_PreviousOwnerPosition) < PathPrecision) return;
    m_PathPositions.push_back(position);
    m_PreviousOwnerPosition = position;
}

void GizmoObject::DrawDirectionAngle(const Transform* center, float radius, float angle, float max, float min) const {
    if (!center) return;
    const float level = GetLevel(center->Position());
    for (const float side : {-1, 1}) {
        CustomGizmos::Pen().DrawLine(center->Position().WithY(level),
                                     SectorPoint(*center, radius, side * angle, level));
    }
    DrawSectorArc(*center, radius, angle, level, false);
    // Radius 5 with limits 2 and 8 gets dotted arcs at both; radius 8 gets only the one at 2. A
    // `min` of 0 or less draws none.
    if (min > 0 && radius > min) DrawSectorArc(*center, min, angle, level, true);
    if (radius < max) DrawSectorArc(*center, max, angle, level, true);
}

void GizmoObject::DrawDirectionAngle(const Transform* center, float inner_radius, float outer_radius,
                                     float outer_radius_max, float outer_radius_min, float inner_angle,
                                     float outer_angle) const {
    if (!center) return;
    const float level = GetLevel(center->Position());
    for (const float side : {-1, 1}) {
        // Each side is one bent line, from the centre to the end of the inner arc and on to the
        // end of the outer arc.
        CustomGizmos::Polyline(std::array{center->Position().WithY(level),
                                          SectorPoint(*center, inner_radius, side * inner_angle, level),
                                          SectorPoint(*center, outer_radius, side * outer_angle, level)});
    }
    DrawSectorArc(*center, inner_radius, inner_angle, level, false);
    DrawSectorArc(*center, outer_radius, outer_angle, level, false);
    // Drawn without comparing the radii, so a limit equal to `outer_radius` lies on the solid arc.
    DrawSectorArc(*center, outer_radius_min, outer_angle, level, true);
    DrawSectorArc(*center, outer_radius_max, outer_angle, level, true);
}

}  // namespace Vorn::Creatures::inline Objects
