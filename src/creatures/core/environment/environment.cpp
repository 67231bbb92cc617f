/*
 * Joins a creature's collision rules and surface rules in one object with a common owner. Copy,
 * Init and Reset pass the call on to both handlers, which do the actual work. The handlers are
 * reached through OwnPart, in const methods as well.
 */
#include "creatures/core/environment/environment.h"

#include "creatures/core/environment/collision_rules.h"
#include "creatures/core/environment/surface_rules.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void EnvironmentObject::Describe(platform::Type<EnvironmentObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_Collision), FIELD(m_Surface));
}

void EnvironmentObject::Copy(const EnvironmentObject* source) {
    if (!source) return;
    VornInfoDataObject::Copy(source);
    // Copies into this object's own handlers, so the two environments do not end up sharing one.
    SetCollisionHandler(&source->CollisionHandler());
    SetSurfaceHandler(&source->SurfaceHandler());
}

void EnvironmentObject::Init(VornWorldBehaviour* component) {
    // The base takes the owner first, and then both handlers are given the same component.
    VornOwnerObject::Init(component);
    SurfaceHandler().Init(component);
    CollisionHandler().Init(component);
}

void EnvironmentObject::Reset() {
    // The handlers switch themselves off; Enabled and Foldout of this object stay as they are.
    CollisionHandler().Reset();
    SurfaceHandler().Reset();
}

CollisionObject& EnvironmentObject::CollisionHandler() const { return OwnPart(m_Collision); }
SurfaceObject& EnvironmentObject::SurfaceHandler() const { return OwnPart(m_Surface); }
void EnvironmentObject::SetCollisionHandler(const CollisionObject* handler) { CollisionHandler().Copy(handler); }
void EnvironmentObject::SetSurfaceHandler(const SurfaceObject* handler) { SurfaceHandler().Copy(handler); }

}  // namespace Vorn::Creatures::inline Objects
