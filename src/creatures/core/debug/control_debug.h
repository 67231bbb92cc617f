#pragma once

#include "creatures/core/debug/creature_gizmos.h"
#include "creatures/core/debug/pointer.h"
#include "framework/components/world_entity_debug.h"

namespace Vorn::Creatures {

inline namespace Objects {

/// A creature's three markers and its gizmo settings.
class DebugObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<DebugObject>& type);

    DebugObject() = default;
    explicit DebugObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}

    void Init(VornWorldBehaviour* component) override;

    VornCreatureControl* CreatureControl() const { return Gizmos().CreatureControl(); }

    /// Where the creature is going.
    PointerObject& MovePointer() const { return m_MovePointer; }
    /// Where its target wants it.
    PointerObject& TargetMovePositionPointer() const { return m_TargetPositionPointer; }
    /// The same without smoothing.
    PointerObject& DesiredTargetMovePositionPointer() const { return m_DesiredTargetMovePositionPointer; }

    GizmoObject& Gizmos() const { return m_Gizmos.Get(OwnerComponent()); }
    /// Takes the info fields only.
    void SetGizmos(const GizmoObject* gizmos) { Gizmos().Copy(gizmos); }

private:
    mutable PointerObject m_MovePointer{{0.5f, 0.25f, 0.5f}, {1, 0, 0, 0.2f}, "MovePointer"};
    mutable PointerObject m_TargetPositionPointer{{0.25f, 1, 0.25f}, {0, 0, 1, 0.2f}, "TargetMovePositionPointer"};
    mutable PointerObject m_DesiredTargetMovePositionPointer{
        {0.15f, 2, 0.15f}, {0, 1, 0, 0.2f}, "DesiredTargetMovePositionPointer"};
    Lazy<GizmoObject> m_Gizmos;
};

}  // namespace Objects

/// The entity's gizmo, under the name that creature scenes use.
class VornCreatureEntityDebug : public VornWorldEntityDebug {};

/// Shows what the creature on its object is doing: markers after each completed move, and its routes as gizmos.
class VornCreatureControlDebug : public VornCreatureEntityDebug {
public:
    static void Describe(platform::Type<VornCreatureControlDebug>& type);

    DebugObject& CreatureDebug() const { return *m_CreatureDebug; }
    /// Takes the info fields only.
    void SetCreatureDebug(const DebugObject* debug) { CreatureDebug().Copy(debug); }

    void OnMoveComplete(SceneObject* sender, TargetObject* target);
    void OnMoveUpdatePosition(SceneObject* /*sender*/, Vec3 /*origin*/, Vec3& /*new_position*/) {}

    void DrawGizmos(bool draw) override;

protected:
    void OnCreate() override;

private:
    Lazy<DebugObject> m_CreatureDebug;
};

}  // namespace Vorn::Creatures
