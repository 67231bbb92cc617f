// What a creature sees, hears and smells.

#include "creatures/core/components/attributes.h"
#include "creatures/core/status/status.h"
#include "framework/tools/position_tools.h"
#include "framework/world_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace Vorn::Creatures::inline Objects {
namespace {

/// 1 at the source, 0 from `range` on.
float FadeOver(float distance, float range) { return range > 0 ? platform::Clamp01(1 - distance / range) : 0; }

float DistanceBetween(const SceneObject& a, const SceneObject& b) {
    return Distance(a.GetTransform().Position(), b.GetTransform().Position());
}

// Writes the position only on success, so after a miss it still holds what the caller had there,
// such as the last place of perception; the flag is written every time. The object may be null as
// long as `perceived` is false.
bool ReportPerception(bool perceived, const SceneObject* object, bool& flag, Vec3& position) {
    if (perceived) position = object->GetTransform().Position();
    return flag = perceived;
}

/// Anything that bears the object's name passes for the object.
bool LineOfSightEndsOn(const SceneObject& object, const Vec3& from, const Vec3& to) {
    // A line that meets nothing does not count as sight: it has to strike a collider that belongs
    // to the object.
    const auto hit = platform::Linecast(from, to, platform::kDefaultRayLayers, WorldManager::TriggerInteraction());
    return hit && (hit->Object()->IsWithin(object) || hit->Object()->Name() == object.Name());
}

}  // namespace

float StatusObject::SenseInPercent(int strength, float fitness_weight, float age_weight) const {
    if (IsDestroyed()) return 0;
    if (!Sensoria().Enabled) return 100;
    // Lost fitness and age each pull the sense down by their weight: strength 100, fitness 80 at
    // weight 0.5 and age 40 at weight 0.25 leave 100 - 10 - 10 = 80.
    return FixedPercent(strength - (100 - FitnessInPercent()) * fitness_weight - AgeInPercent() * age_weight);
}

float StatusObject::SenseVisualInPercent() const {
    const SensoriaObject& of = Sensoria();
    return SenseInPercent(of.DefaultSenseVisual, of.SenseVisualFitnessMultiplier, of.SenseVisualAgeMultiplier);
}

float StatusObject::SenseAuditoryInPercent() const {
    const SensoriaObject& of = Sensoria();
    return SenseInPercent(of.DefaultSenseAuditory, of.SenseAuditoryFitnessMultiplier, of.SenseAuditoryAgeMultiplier);
}

float StatusObject::SenseOlfactoryInPercent() const {
    const SensoriaObject& of = Sensoria();
    return SenseInPercent(of.DefaultSenseOlfactory, of.SenseOlfactoryFitnessMultiplier, of.SenseOlfactoryAgeMultiplier);
}

float StatusObject::SenseGustatoryInPercent() const {
    const SensoriaObject& of = Sensoria();
    return SenseInPercent(of.DefaultSenseGustatory, of.SenseGustatoryFitnessMultiplier, of.SenseGustatoryAgeMultiplier);
}

float StatusObject::SenseTactileInPercent() const {
    const SensoriaObject& of = Sensoria();
    return SenseInPercent(of.DefaultSenseTactile, of.SenseTouchFitnessMultiplier, of.SenseTouchAgeMultiplier);
}

float StatusObject::SensesInPercent() const {
    const float sum = SenseTactileInPercent() + SenseGustatoryInPercent() + SenseOlfactoryInPercent() +
                      SenseAuditoryInPercent() + SenseVisualInPercent();
    // A plain mean, so a sense added to the sum needs the divisor changed too.
    return FixedPercent(sum / 5);
}

bool StatusObject::IsInFieldOfView(const SceneObject& object) const {
    const SensoriaObject& senses = Sensoria();
    if (!senses.Enabled) return true;
    // A VisualRange of 0 stands for unlimited sight, not for blindness.
    const bool has_range = senses.VisualRange != 0;
    if (!has_range && (senses.FieldOfView == 0 || senses.FieldOfView == 180)) return true;
    if (has_range && DistanceBetween(*Owner(), object) > senses.VisualRange) return false;
    const float bearing = PositionTools::GetSignedDirectionAngle(OwnerTransform(), object.GetTransform().Position());
    // FieldOfView is the angle to either side of straight ahead: 60 covers 120 degrees in all.
    return std::abs(bearing) <= senses.FieldOfView;
}

// Returns the distance to the first collider that is in reach and unobstructed, which need not be
// the nearest. It is measured from the eye to the collider's own position, without regard to the
// field of view.
std::optional<float> StatusObject::SightDistance(const SceneObject& object) const {
    const SensoriaObject& senses = Sensoria();
    const Vec3 eye = senses.VisualSensorPosition();
    for (const platform::Collider* collider : object.GetComponentsInChildren<platform::Collider>()) {
        const Vec3 point = collider->GetTransform().Position();
        const float distance = Distance(eye, point);
        if (senses.VisualRange != 0 && distance > senses.VisualRange) continue;
        // Starts the line a little way from the eye, so that colliders close around the sensor do
        // not block it. With 0.5 and a point 10 away the last 9.5 are tested, though the returned
        // distance remains 10.
        const float head_start = senses.VisualSensorHorizontalOffset;
        if (LineOfSightEndsOn(object, head_start > 0 ? MoveTowards(eye, point, head_start) : eye, point))
            return distance;
    }
    return std::nullopt;
}

float StatusObject::ObjectVisibility(const SceneObject* object) const {
    if (!Owner() || !object) return 0;
    const std::optional<float> distance = SightDistance(*object);
    if (!distance) return 0;
    const float range = Sensoria().VisualRange;
    // Squaring makes sight fade sooner: at 10 of a range of 20 the fade is 0.5, its square 0.25,
    // and a sense of 80 percent gives 20. Without a range only the sense counts.
    return platform::Square(range > 0 ? FadeOver(*distance, range) : 1) * SenseVisualInPercent();
}

float StatusObject::ObjectAudibility(const SceneObject* object) const {
    if (!Owner() || !object) return 0;
    const float distance = DistanceBetween(*Owner(), *object);
    float loudness = 0;
    for (const platform::AudioSource* source : object->GetComponentsInChildren<platform::AudioSource>()) {
        // The distance is to the object, not to each source. At 5 from it, a source with a
        // MaxDistance of 20 and a Volume of 0.8 adds 0.75 * 0.8 = 0.6.
        if (source->IsPlaying()) loudness += FadeOver(distance, source->MaxDistance) * source->Volume;
    }
    // Clamped after the sum, so several faint sources add up but cannot exceed the sense itself.
    return loudness <= 0 ? loudness : platform::Clamp01(loudness) * SenseAuditoryInPercent();
}

float StatusObject::ObjectSmellability(const SceneObject* object, const OdourObject* odour) const {
    if (!Owner() || !object) return 0;
    const float distance = DistanceBetween(*Owner(), *object);
    float intensity = 0;
    for (const VornCreatureOdourAttribute* source : object->GetComponentsInChildren<VornCreatureOdourAttribute>()) {
        if (source->IsEnabled()) intensity += FadeOver(distance, source->OdourRange) * source->OdourIntensity;
    }
    // The odour passed in is added to those of the object's components; null or type NONE adds
    // nothing.
    if (odour && odour->Type != OdourType::NONE) intensity += odour->GetIntensityByDistance(distance);
    return intensity <= 0 ? intensity : platform::Clamp01(intensity) * SenseOlfactoryInPercent() / 100;
}

bool StatusObject::ObjectInFieldOfView(const SceneObject* object, bool& flag, Vec3& position) const {
    return ReportPerception(Owner() && object && IsInFieldOfView(*object), object, flag, position);
}

bool StatusObject::ObjectIsVisible(const SceneObject* object, bool& flag, Vec3& position) const {
    // With the senses switched off nothing is seen, and the line casts are skipped. Otherwise any
    // visibility above 0 is enough.
    return ReportPerception(Sensoria().Enabled && ObjectVisibility(object) > 0, object, flag, position);
}

bool StatusObject::ObjectIsAudible(const SceneObject* object, bool& flag, Vec3& position) const {
    return ReportPerception(Sensoria().Enabled && ObjectAudibility(object) > 0, object, flag, position);
}

bool StatusObject::ObjectIsSmellable(const SceneObject* object, bool& flag, Vec3& position,
                                     const OdourObject* odour) const {
    return ReportPerception(Sensoria().Enabled && ObjectSmellability(object, odour) > 0, object, flag, position);
}

}  // namespace Vorn::Creatures::inline Objects
