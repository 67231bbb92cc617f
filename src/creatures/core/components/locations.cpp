/*
 * Gives two locations their behaviour: one hides when a creature touches it and comes back later,
 * the other is placed where the pointer's ray meets the scene.
 */
#include "creatures/core/components/locations.h"

#include "creatures/core/components/creature_control.h"
#include "creatures/core/components/pointer_ray.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void VornCreatureBreadcrumb::Describe(platform::Type<VornCreatureBreadcrumb>& type) {
    type.Extends<VornCreatureMarker>();
    type.Fields(FIELD(DeactivationTime), FIELD(DeactivationTimeMaximum));
    type.Methods(METHOD(Reactivate));
}

void VornCreatureBreadcrumb::OnStart() {
    VornCreatureMarker::OnStart();
    // As a trigger it reports a touch without blocking the creature's way.
    if (platform::Collider* collider = ObjectCollider()) collider->SetTrigger(true);
}

void VornCreatureBreadcrumb::OnTriggerEnter(platform::Collider& other) {
    if (IsRemoteClient() || !other.Object().GetComponent<VornCreatureControl>()) return;
    // Scheduled before the object goes inactive, since nothing else here would bring it back.
    CallLater("Reactivate", DeactivationTime);
    Object().SetActive(false);
}

void VornCreatureMouse::Describe(platform::Type<VornCreatureMouse>& type) {
    type.Extends<VornCreatureLocation>();
    type.Fields(FIELD(SurfaceOffset), FIELD(UseMoveOnButtonDown));
}

void VornCreatureMouse::OnFrame() {
    if (UseMoveOnButtonDown && !platform::GetInput().PointerWentDown()) return;
    // Without a hit the location stays put. On level ground at height 2, an offset of 1.5 puts it
    // at 3.5.
    if (const auto hit = CastPointerRay()) GetTransform().SetPosition(hit->Point + hit->Normal * SurfaceOffset);
}

}  // namespace Vorn::Creatures
