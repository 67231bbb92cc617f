#pragma once

#include "creatures/core/components/creature_entity.h"

namespace Vorn::Creatures {

/// A place that creatures can go to.
class VornCreatureLocation : public VornCreatureEntity {
public:
    EntityClassType EntityType() const override { return EntityClassType::Location; }

protected:
    void OnFrame() override { StepUnlessDestroyed(); }
};

/// A location that is not reset when it is disabled.
class VornCreatureMarker : public VornCreatureLocation {
public:
    EntityClassType EntityType() const override { return EntityClassType::Marker; }

protected:
    void OnDisable() override {}
};

/// A stop on a patrol's route.
class VornCreatureWaypoint : public VornCreatureMarker {
public:
    EntityClassType EntityType() const override { return EntityClassType::Waypoint; }

protected:
    void OnRegisterBehaviourEvents() override {}
};

/// A marker that vanishes for a while when a creature touches it.
class VornCreatureBreadcrumb : public VornCreatureMarker {
public:
    static void Describe(platform::Type<VornCreatureBreadcrumb>& type);

    float DeactivationTime = 2;  ///< Seconds.
    float DeactivationTimeMaximum = 60;

    EntityClassType EntityType() const override { return EntityClassType::Breadcrumb; }
    void Reactivate() { Object().SetActive(true); }

    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void OnStart() override;
};

/// A location that follows the pointer over the scene's colliders.
class VornCreatureMouse : public VornCreatureLocation {
public:
    static void Describe(platform::Type<VornCreatureMouse>& type);

    float SurfaceOffset = 1.5f;  ///< Along the surface's normal.
    bool UseMoveOnButtonDown = false;

    EntityClassType EntityType() const override { return EntityClassType::Mouse; }

protected:
    void OnFrame() override;
};

}  // namespace Vorn::Creatures
