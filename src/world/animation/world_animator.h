#pragma once

#include <string>

#include "framework/components/world_behaviour.h"
#include "world/events/axis_input.h"

namespace platform {
class Animator;
}

namespace Vorn::World {

/// Holds a boolean of its animator true while an input axis is above 0.
class VornWorldAnimator : public VornWorldBehaviour {
public:
    static void Describe(platform::Type<VornWorldAnimator>& type);

    AxisInputData AxisInput;
    std::string Parameter;
    bool HandleColliders = true;  ///< The colliders on and below the object are switched with the parameter.

    platform::Animator* AnimatorComponent() const;

protected:
    void OnFrame() override;

private:
    mutable Ref<platform::Animator> m_Animator;
};

}  // namespace Vorn::World
