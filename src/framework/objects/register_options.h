#pragma once

#include "platform/physics/queries.h"
#include "world/layer_object.h"

namespace Vorn::World::inline Objects {

/// The physics settings of the world.
class RegisterOptionsObject : public VornDataObject {
public:
    static void Describe(platform::Type<RegisterOptionsObject>& type);

    RegisterOptionsObject() = default;
    explicit RegisterOptionsObject(const RegisterOptionsObject* source) : VornDataObject(source) { Copy(source); }

    platform::TriggerMode TriggerInteraction = platform::TriggerMode::Ignore;  ///< For every query of the framework.
    GroundCheckType GroundCheck = GroundCheckType::NONE;
    WaterCheckType WaterCheck = WaterCheckType::DEFAULT;
    ObstacleCheckType ObstacleCheck = ObstacleCheckType::NONE;

    using VornDataObject::Copy;
    /// Always ends up `Enabled`, and keeps its own `TriggerInteraction` and overlap mask.
    void Copy(const RegisterOptionsObject* source);

    LayerObject& GroundLayer() const { return m_GroundLayer; }
    LayerObject& WaterLayer() const { return m_WaterLayer; }
    LayerObject& ObstacleLayer() const { return m_ObstacleLayer; }
    void SetGroundLayer(const LayerObject* layer) { m_GroundLayer.Copy(layer); }
    void SetWaterLayer(const LayerObject* layer) { m_WaterLayer.Copy(layer); }
    void SetObstacleLayer(const LayerObject* layer) { m_ObstacleLayer.Copy(layer); }

    platform::LayerMask GroundLayerMask() const { return m_GroundLayer.Mask(); }
    platform::LayerMask WaterLayerMask() const { return m_WaterLayer.Mask(); }
    platform::LayerMask ObstacleLayerMask() const { return m_ObstacleLayer.Mask(); }
    /// Everything but ground and water, and the obstacles in any case. A running game works it out once.
    platform::LayerMask OverlapPreventionLayerMask() const;

private:
    // Not lazy: scene data that lists some layers must find the default masks in place.
    mutable LayerObject m_GroundLayer;
    mutable LayerObject m_WaterLayer{platform::kWaterLayer};
    mutable LayerObject m_ObstacleLayer{platform::kDefaultRayLayers};
    mutable platform::LayerMask m_OverlapPreventionLayerMask;  ///< 0 until worked out.
};

}  // namespace Vorn::World::inline Objects
