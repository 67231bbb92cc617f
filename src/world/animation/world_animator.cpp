/*
 * Turns an input axis into a yes or no each frame, and hands it to a boolean of the animator and,
 * if asked, to the object's colliders.
 */
#include "world/animation/world_animator.h"

#include "framework/tools/system_tools.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/scene/describe.h"

namespace Vorn::World {

void VornWorldAnimator::Describe(platform::Type<VornWorldAnimator>& type) {
    type.Extends<VornWorldBehaviour>();
    type.Fields(FIELD(AxisInput), FIELD(Parameter), FIELD(HandleColliders));
}

platform::Animator* VornWorldAnimator::AnimatorComponent() const {
    if (!m_Animator) m_Animator = Object().GetComponent<platform::Animator>();
    return m_Animator;
}

void VornWorldAnimator::OnFrame() {
    // Until the animator is ready the colliders stay untouched too, while the base class still
    // gets its frame.
    if (platform::Animator* animator = AnimatorComponent(); animator && animator->IsInitialized()) {
        const bool is_held = platform::InputAxis(AxisInput.Name) > 0;
        if (HandleColliders) SystemTools::EnableColliders(&GetTransform(), is_held);
        animator->SetBool(Parameter, is_held);
    }
    VornWorldBehaviour::OnFrame();
}

}  // namespace Vorn::World
