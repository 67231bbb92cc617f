#pragma once

#include <memory>

#include "platform/physics/collider.h"
#include "platform/terrain/terrain_data.h"

namespace platform {

/// Solid ground that reaches from its object's position along +x and +z. It is never turned or scaled.
class Terrain : public Collider {
public:
    static void Describe(Type<Terrain>& type);

    Terrain() { IsStatic = true; }

    /// The scene's first terrain that has data; null when there is none.
    static Terrain* Active();

    const std::shared_ptr<TerrainData>& Data() const { return m_Data; }
    void SetData(std::shared_ptr<TerrainData> data);

    /// The height of the surface at a world position, above the terrain's own position; 0 without data.
    float SampleHeight(Vec3 position) const;

    AnyShape WorldShape() const override;

protected:
    void OnAfterRead() override;

private:
    std::shared_ptr<TerrainData> m_Data;
};

}  // namespace platform
