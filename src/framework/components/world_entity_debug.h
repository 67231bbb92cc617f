#pragma once

#include "framework/components/world_behaviour.h"

namespace Vorn::World {

/// Marks an entity with a coloured sphere in the gizmo passes.
class VornWorldEntityDebug : public VornWorldBehaviour {
public:
    static void Describe(platform::Type<VornWorldEntityDebug>& type);

    float BaseOffset = 0;
    float BaseOffsetMaximum = 1;
    bool GroundedInEditorMode = false;
    bool UseCustomGizmoColor = false;
    Color CustomGizmoColor = Color::Red();
    float GizmoSize = 0.25f;  ///< The sphere's radius.
    bool DrawSelectedOnly = false;

    Color GizmoColor() const;

    void OnGizmos() override { DrawGizmos(!DrawSelectedOnly); }
    void OnSelectedGizmos() override { DrawGizmos(DrawSelectedOnly); }
    virtual void DrawGizmos(bool draw);

protected:
    /// Raises no `OnUpdate`.
    void OnFrame() override {}
};

}  // namespace Vorn::World
