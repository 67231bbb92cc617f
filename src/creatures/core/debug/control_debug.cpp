/*
 * Shows a creature's movement through marker objects and gizmos. OnCreate binds the debug settings
 * and subscribes to the creature's move part, whose events then place the markers. Gizmos take a
 * separate path through DrawGizmos and do not depend on those events.
 */
#include "creatures/core/debug/control_debug.h"

#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/motion/move_object.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void DebugObject::Describe(platform::Type<DebugObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_MovePointer), FIELD(m_TargetPositionPointer), FIELD(m_DesiredTargetMovePositionPointer),
                FIELD(m_Gizmos));
}

void DebugObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    Gizmos().Init(component);
}

void VornCreatureControlDebug::Describe(platform::Type<VornCreatureControlDebug>& type) {
    type.Extends<VornWorldEntityDebug>();
    type.Fields(FIELD(m_CreatureDebug));
}

void VornCreatureControlDebug::OnCreate() {
    VornWorldBehaviour::OnCreate();
    CreatureDebug().Init(this);
    const VornCreatureControl* control = CreatureDebug().CreatureControl();
    // Without a creature control there is no move part to listen to, so the markers get no events.
    if (!control) return;
    MoveObject& move = control->Creature().Move();
    move.OnMoveComplete.Subscribe(*this, &VornCreatureControlDebug::OnMoveComplete);
    move.OnUpdateMovePosition.Subscribe(*this, &VornCreatureControlDebug::OnMoveUpdatePosition);
}

// The move marker needs only the control and is placed even when the target is null. The two
// target markers need a target.
void VornCreatureControlDebug::OnMoveComplete(SceneObject*, TargetObject* target) {
    const DebugObject& debug = CreatureDebug();
    if (const VornCreatureControl* control = debug.CreatureControl()) {
        debug.MovePointer().SetPosition(control->Creature().Move().MovePosition());
    }
    if (!target) return;
    // Asking a target for these may compute them, which an unused marker must not bring about.
    if (PointerObject& pointer = debug.TargetMovePositionPointer(); pointer.Enabled()) {
        pointer.SetPosition(target->TargetMovePosition());
    }
    if (PointerObject& pointer = debug.DesiredTargetMovePositionPointer(); pointer.Enabled()) {
        pointer.SetPosition(target->DesiredTargetMovePosition());
    }
}

void VornCreatureControlDebug::DrawGizmos(bool draw) {
    if (!draw || !IsEnabled()) return;
    // Binding again on each draw means that drawing does not rely on OnCreate having run.
    CreatureDebug().Init(this);
    const GizmoObject& gizmos = CreatureDebug().Gizmos();
    gizmos.DrawOwnerGizmos(GizmoColor());
    // The owner's gizmos are already drawn by now, so this switch hides only the home, mission and
    // interaction ones.
    if (!gizmos.Enabled) return;
    gizmos.DrawHome();
    gizmos.DrawOutpost();
    gizmos.DrawEscort();
    gizmos.DrawPatrol();
    gizmos.DrawInteraction();
}

}  // namespace Vorn::Creatures
