/*
 * Describes and copies a creature's sense settings, and finds the point from which it sees. That
 * point is either a named child of the owner, looked up once and remembered, or a fixed offset
 * from the owner.
 */
#include "world/entity/sensoria.h"

#include "framework/tools/position_tools.h"
#include "framework/tools/system_tools.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void SensoriaObject::Describe(platform::Type<SensoriaObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(FieldOfView), FIELD(VisualRange), FIELD(VisualRangeMaximum),
                FIELD(UseDynamicVisualSensorPosition), FIELD(VisualSensorName), FIELD(VisualSensorHorizontalOffset),
                FIELD(VisualSensorOffset));
    type.Fields(FIELD(DefaultSenseVisual), FIELD(SenseVisualAgeMultiplier), FIELD(SenseVisualFitnessMultiplier));
    type.Fields(FIELD(DefaultSenseAuditory), FIELD(SenseAuditoryAgeMultiplier), FIELD(SenseAuditoryFitnessMultiplier));
    type.Fields(FIELD(DefaultSenseOlfactory), FIELD(SenseOlfactoryAgeMultiplier),
                FIELD(SenseOlfactoryFitnessMultiplier));
    type.Fields(FIELD(DefaultSenseGustatory), FIELD(SenseGustatoryAgeMultiplier),
                FIELD(SenseGustatoryFitnessMultiplier));
    type.Fields(FIELD(DefaultSenseTactile), FIELD(SenseTouchAgeMultiplier), FIELD(SenseTouchFitnessMultiplier));
}

void SensoriaObject::Copy(const SensoriaObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    // Assigns all the settings in one go, so a field added to SenseSettings is copied without a
    // change here. Describe does need one.
    SenseSettings::operator=(*source);
}

Vec3 SensoriaObject::GetVisualSensorPosition() const {
    Transform* owner = OwnerTransform();
    if (!owner) return Vec3::Zero();

    // Turning the flag off drops the remembered child, so the next use looks up VisualSensorName
    // again.
    if (!UseDynamicVisualSensorPosition) {
        m_VisualSensorTransform = nullptr;
    } else if (!m_VisualSensorTransform) {
        m_VisualSensorTransform = SystemTools::FindChildByName(VisualSensorName, owner);
    }
    // The offset also serves while the named child can't be found; the search is then repeated at
    // each call.
    return m_VisualSensorTransform ? m_VisualSensorTransform->Position()
                                   : PositionTools::FixTransformPoint(owner, VisualSensorOffset);
}

}  // namespace Vorn::World::inline Objects
