#pragma once

#include <string>

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// The plain values of a creature's senses. Each sense has a strength in percent, at full fitness and youth, and the
/// weights by which age and loss of fitness weaken it.
struct SenseSettings {
    float FieldOfView = 80;  ///< Degrees to either side.
    float VisualRange = 0;   ///< 0 is unlimited.
    float VisualRangeMaximum = 100;
    bool UseDynamicVisualSensorPosition = false;  ///< The eye is the child named `VisualSensorName`.
    std::string VisualSensorName;
    float VisualSensorHorizontalOffset = 0.15f;  ///< How far from the eye a line of sight starts.
    Vec3 VisualSensorOffset{0, 1.6f, 0.15f};     ///< Of the eye, in world units along the creature's axes.

    int DefaultSenseVisual = 100;
    float SenseVisualAgeMultiplier = 0;
    float SenseVisualFitnessMultiplier = 0;

    int DefaultSenseAuditory = 100;
    float SenseAuditoryAgeMultiplier = 0;
    float SenseAuditoryFitnessMultiplier = 0;

    int DefaultSenseOlfactory = 100;
    float SenseOlfactoryAgeMultiplier = 0;
    float SenseOlfactoryFitnessMultiplier = 0;

    int DefaultSenseGustatory = 100;
    float SenseGustatoryAgeMultiplier = 0;
    float SenseGustatoryFitnessMultiplier = 0;

    int DefaultSenseTactile = 100;
    float SenseTouchAgeMultiplier = 0;
    float SenseTouchFitnessMultiplier = 0;
};

/// A creature's senses and the place of its eye. While they are disabled it perceives everything.
class SensoriaObject : public VornOwnerObject, public SenseSettings {
public:
    static void Describe(platform::Type<SensoriaObject>& type);

    SensoriaObject() = default;
    explicit SensoriaObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit SensoriaObject(const SensoriaObject* source) { Copy(source); }

    using VornOwnerObject::Copy;
    void Copy(const SensoriaObject* source);

    /// In world space; zero without an owner.
    Vec3 GetVisualSensorPosition() const;
    Vec3 VisualSensorPosition() const { return GetVisualSensorPosition(); }

private:
    mutable Ref<Transform> m_VisualSensorTransform;
};

}  // namespace Vorn::World::inline Objects
