/*
 * Holds what an entity smells of, works out how strong the smell is at a distance, and puts it
 * into the scene as a trail of markers and an attached effect. Settings pass between objects by
 * way of OdourContainer. HandleOdourMarker keeps its own timer from one call to the next, while
 * StartEffect and StopEffect share the spawned effect.
 */
#include "world/entity/odour.h"

#include "framework/tools/math_tools.h"
#include "framework/world_manager.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void OdourDataObject::Describe(platform::Type<OdourDataObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(Type), FIELD(Intensity), FIELD(IntensityMax), FIELD(Range), FIELD(RangeMax));
    type.Fields(FIELD(UseMarker), FIELD(MarkerMinInterval), FIELD(MarkerMaxInterval), FIELD(MarkerIntervalMax),
                FIELD(MarkerPrefab), FIELD(UseEffect), FIELD(EffectPrefab));
}

void OdourDataObject::Copy(const OdourDataObject* source) {
    if (!source) return;
    VornDataObject::Copy(source);
    // A field that GetOdour left out would arrive here with the container's default instead of the
    // source's value.
    SetOdour(source->GetOdour());
    MarkerMinInterval = source->MarkerMinInterval;
    MarkerMaxInterval = source->MarkerMaxInterval;
    MarkerIntervalMax = source->MarkerIntervalMax;
    MarkerPrefab = source->MarkerPrefab;
    EffectPrefab = source->EffectPrefab;
}

void OdourDataObject::SetOdour(const OdourContainer& odour) {
    Type = odour.Type;
    Intensity = odour.Intensity;
    IntensityMax = odour.IntensityMax;
    Range = odour.Range;
    RangeMax = odour.RangeMax;
    UseMarker = odour.UseMarker;
    UseEffect = odour.UseEffect;
}

OdourContainer OdourDataObject::GetOdour() const {
    return {.Type = Type,
            .Intensity = Intensity,
            .IntensityMax = IntensityMax,
            .Range = Range,
            .RangeMax = RangeMax,
            .UseMarker = UseMarker,
            .UseEffect = UseEffect};
}

// With an Intensity of 50 and a Range of 25, a distance of 10 leaves 50 * (1 - 0.4) = 30. The
// clamp keeps it at 0 beyond the range.
float OdourObject::GetIntensityByDistance(float distance) const {
    return Intensity * platform::Clamp01(1 - MathTools::Normalize(distance, 0, Range));
}

void OdourObject::HandleOdourMarker(const Transform* transform) {
    if (Type == OdourType::NONE || !UseMarker || !MarkerPrefab || !transform) return;
    m_OdourTimer += platform::FrameTime();
    // The interval starts at 0, so the first marker drops as soon as any frame time has passed.
    if (m_OdourTimer <= m_OdourInterval) return;

    m_OdourTimer = 0;
    m_OdourInterval = platform::Rng().Range(MarkerMinInterval, MarkerMaxInterval);
    SceneObject* marker = WorldManager::Spawn(MarkerPrefab, transform->Position(), transform->Rotation());
    if (marker) marker->SetName(MarkerPrefab->Name());
}

void OdourObject::StartEffect(Transform* transform) {
    // One effect at a time: a second start while it exists does nothing.
    if (!UseEffect || m_Effect || !transform) return;
    m_Effect = WorldManager::Spawn(EffectPrefab, transform->Position(), transform->Rotation());
    if (m_Effect) m_Effect->SetParent(&transform->Object());
}

void OdourObject::StopEffect() { WorldManager::Destroy(m_Effect); }

}  // namespace Vorn::World::inline Objects
