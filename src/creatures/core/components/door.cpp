/*
 * Turns touches of the door's trigger into an animator flag. Entering and staying ask to open, and
 * leaving or a timer asks to close; these requests meet in HandleDoor, which applies the keys and
 * the lock. A request that gets through restarts the timer, so a visitor who needs no key holds
 * the door open by staying.
 */
#include "creatures/core/components/door.h"

#include "creatures/core/components/player.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void VornCreatureDoor::Describe(platform::Type<VornCreatureDoor>& type) {
    type.Extends<VornCreatureObject>();
    type.Fields(FIELD(IsOpen), FIELD(IsLocked), FIELD(ClosingDelayTime), FIELD(ClosingDelayMaximum),
                FIELD(OpenAnimatorParameter));
    type.Fields(FIELD(UseFunctionKey), FIELD(DoorFunctionKey), FIELD(UseLockToggleKey), FIELD(DoorLockToggleKey));
    type.Methods(METHOD(ToggleLock));
}

void VornCreatureDoor::OnRegisterBehaviourEvents() {
    VornCreatureObject::OnRegisterBehaviourEvents();
    RegisterBehaviourEvent("ToggleLock");
}

void VornCreatureDoor::OnCreate() {
    VornCreatureObject::OnCreate();
    m_Animator = Object().GetComponent<platform::Animator>();
}

void VornCreatureDoor::OnFrame() {
    if (IsOpen && ClosingDelayTime > 0) {
        m_ClosingDelayTimer += platform::FrameTime();
        // With a delay of 5 the door closes once 5 seconds have passed without a request getting
        // through. The null visitor skips the key checks.
        if (m_ClosingDelayTimer >= ClosingDelayTime) HandleDoor(false, nullptr);
    }
    VornCreatureObject::OnFrame();
}

void VornCreatureDoor::OnTriggerExit(platform::Collider& other) {
    if (ClosingDelayTime == 0) HandleVisitor(other, false);
}

void VornCreatureDoor::HandleVisitor(const platform::Collider& other, bool open) {
    if (!IsRemoteClient() && !Object().IsWithin(other.Object())) HandleDoor(open, &other.Object());
}

void VornCreatureDoor::HandleDoor(bool open, const SceneObject* visitor) {
    // Without an animator nothing changes, not even IsOpen.
    if (!m_Animator) return;
    if (visitor && visitor->GetComponent<VornCreaturePlayer>()) {
        // Runs before the function key is checked, so a player can toggle the lock without
        // operating the door. Visitors that are not players need neither key.
        HandleLockKey();
        if (UseFunctionKey && !platform::KeyWentDown(DoorFunctionKey)) return;
    }
    // A locked door turns a request to open into a close.
    IsOpen = open && !IsLocked;
    m_Animator->SetBool(OpenAnimatorParameter, IsOpen);
    m_ClosingDelayTimer = 0;
}

void VornCreatureDoor::HandleLockKey() {
    // One frame can hold several physics steps, all of which see the same key press.
    if (!UseLockToggleKey || !platform::KeyWentDown(DoorLockToggleKey) || m_LockToggleFrame == platform::FrameCount())
        return;
    m_LockToggleFrame = platform::FrameCount();
    IsLocked = !IsLocked;
}

}  // namespace Vorn::Creatures
