#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// An odour as a plain value.
struct OdourContainer {
    bool Enabled = false;  ///< Neither `GetOdour` nor `SetOdour` carries it.
    OdourType Type = OdourType::NONE;
    float Intensity = 0;
    float IntensityMax = 0;
    float Range = 0;
    float RangeMax = 0;
    bool UseMarker = false;
    bool UseEffect = false;
};

/// The settings of an odour.
class OdourDataObject : public VornDataObject {
public:
    static void Describe(platform::Type<OdourDataObject>& type);

    OdourDataObject() = default;
    explicit OdourDataObject(const OdourDataObject* source) { Copy(source); }

    OdourType Type = OdourType::NONE;
    float Intensity = 50;  ///< At the source.
    float IntensityMax = 100;
    float Range = 25;  ///< Where it has faded to nothing.
    float RangeMax = 100;

    bool UseMarker = false;       ///< Drops a trail, whether `Enabled` or not.
    float MarkerMinInterval = 2;  ///< Seconds.
    float MarkerMaxInterval = 5;
    float MarkerIntervalMax = 60;
    Ref<SceneObject> MarkerPrefab;

    bool UseEffect = false;
    Ref<SceneObject> EffectPrefab;

    using VornDataObject::Copy;
    void Copy(const OdourDataObject* source);
    void SetOdour(const OdourContainer& odour);
    OdourContainer GetOdour() const;
};

/// The smell that an entity gives off, with its trail of markers and its visible effect.
class OdourObject : public OdourDataObject {
public:
    OdourObject() = default;
    /// An odour keeps no owner.
    explicit OdourObject(VornWorldBehaviour* /*owner*/) {}
    explicit OdourObject(const OdourObject* source) : OdourDataObject(source) {}

    void Init(VornWorldBehaviour* /*owner*/) {}

    float GetIntensityByDistance(float distance) const;
    /// Once a frame.
    void HandleOdourMarker(const Transform* transform);
    void StartEffect(Transform* transform);
    void StopEffect();

private:
    Ref<SceneObject> m_Effect;
    float m_OdourTimer = 0;
    float m_OdourInterval = 0;
};

}  // namespace Vorn::World::inline Objects
