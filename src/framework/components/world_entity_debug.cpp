/*
 * Draws a sphere at the object's position, in a custom colour or the framework's default. Both
 * gizmo passes call `DrawGizmos`, and `DrawSelectedOnly` lets exactly one of them through, so a
 * selected object does not get its sphere twice.
 */
#include "framework/components/world_entity_debug.h"

#include "framework/world_manager.h"
#include "platform/render/gizmos.h"
#include "platform/scene/describe.h"

namespace Vorn::World {

void VornWorldEntityDebug::Describe(platform::Type<VornWorldEntityDebug>& type) {
    type.Extends<VornWorldBehaviour>();
    type.Fields(FIELD(BaseOffset), FIELD(BaseOffsetMaximum), FIELD(GroundedInEditorMode), FIELD(UseCustomGizmoColor),
                FIELD(CustomGizmoColor), FIELD(GizmoSize), FIELD(DrawSelectedOnly));
}

Color VornWorldEntityDebug::GizmoColor() const {
    return UseCustomGizmoColor ? CustomGizmoColor : WorldManager::GetDebugDefaultColor(&Object());
}

void VornWorldEntityDebug::DrawGizmos(bool draw) {
    if (!draw || !IsEnabled()) return;
    auto& gizmos = platform::Engine::State<platform::Gizmos>();
    // The tint is shared state, so it is set before each sphere.
    gizmos.Tint = GizmoColor();
    gizmos.DrawSphere(GetTransform().Position(), GizmoSize);
}

}  // namespace Vorn::World
