#pragma once

#include <string>

#include "creatures/core/components/item.h"
#include "platform/input/key_code.h"

namespace platform {
class Animator;
}

namespace Vorn::Creatures {

/// Opens for whatever is in its trigger. It needs an animator on its object, and keeps no zones.
class VornCreatureDoor : public VornCreatureObject {
public:
    static void Describe(platform::Type<VornCreatureDoor>& type);

    bool IsOpen = false;
    bool IsLocked = false;
    float ClosingDelayTime = 5;  ///< Seconds; at 0 it closes as soon as anything leaves.
    float ClosingDelayMaximum = 30;
    bool UseFunctionKey = false;  ///< A player has to press the key.
    platform::KeyCode DoorFunctionKey = platform::KeyCode::F;
    bool UseLockToggleKey = false;
    platform::KeyCode DoorLockToggleKey = platform::KeyCode::L;
    std::string OpenAnimatorParameter = "Open";

    EntityClassType EntityType() const override { return EntityClassType::Door; }

    /// `visitor` is who operates it, if anyone.
    void HandleDoor(bool open, const SceneObject* visitor);
    /// Has no effect; only a player's key toggles the lock.
    void ToggleLock() {}

    void OnTriggerEnter(platform::Collider& other) override { HandleVisitor(other, true); }
    void OnTriggerStay(platform::Collider& other) override { HandleVisitor(other, true); }
    void OnTriggerExit(platform::Collider& other) override;

protected:
    void OnRegisterBehaviourEvents() override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void HandleVisitor(const platform::Collider& other, bool open);
    void HandleLockKey();

    Ref<platform::Animator> m_Animator;
    float m_ClosingDelayTimer = 0;
    int m_LockToggleFrame = -1;
};

}  // namespace Vorn::Creatures
