#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/enum_types.h"

namespace Vorn::World {

/// One hit on one victim.
struct DamageDelivery {
    SceneObject* Sender = nullptr;
    SceneObject* Target = nullptr;
    DamageTransferType TransferType = DamageTransferType::Direct;
    float Damage = 0;
    std::string_view MethodName;
    Vec3 DamagePoint;  ///< Zero means none.
    DamageForceType ForceType = DamageForceType::None;
    float Force = 0;
};

/// Answers true when it has dealt with the damage itself.
using HandleDamageEvent = std::function<bool(const DamageDelivery&)>;

/// The hook through which an outside damage system takes over direct damage.
class EntityDamageConverter {
public:
    /// The run's handlers, at first only `DoHandleDamage`. Assign or append to them.
    static std::vector<HandleDamageEvent>& HandleDamage();
    /// Calls every handler; the last one's answer counts.
    static bool Offer(const DamageDelivery& delivery);

    static bool DoHandleDamage(const DamageDelivery&) { return false; }
};

}  // namespace Vorn::World

namespace Vorn::Integration::inline Objects {

/// Making one installs the handler that serves the outside damage systems. None is part of this build, so it
/// leaves all damage to the entities.
class DamageConverter : public EntityDamageConverter {
public:
    DamageConverter() { HandleDamage() = {&DoHandleDamage}; }

    static bool DoHandleDamage(const DamageDelivery&) { return false; }
};

}  // namespace Vorn::Integration::inline Objects
