/*
 * Ties terrain data to a collider's place in the world. A resize of the data is passed on as a
 * change of the collider's transform.
 */
#include "platform/terrain/terrain.h"

#include "platform/scene/describe.h"
#include "platform/scene/scene.h"

namespace platform {

void Terrain::Describe(Type<Terrain>& type) {
    type.Extends<Collider>();
    type.Fields(FIELD(m_Data));
}

Terrain* Terrain::Active() {
    for (Terrain* terrain : FindComponents<Terrain>()) {
        if (terrain->m_Data) return terrain;
    }
    return nullptr;
}

void Terrain::SetData(std::shared_ptr<TerrainData> data) {
    // OnAfterRead passes the data already held, so the old subscription must go before a new one
    // is made.
    if (m_Data) m_Data->Resized.Unsubscribe(*this);
    Reshape(m_Data, data);
    if (m_Data) m_Data->Resized.Subscribe(*this, [this] { OnTransformChanged(); });
}

float Terrain::SampleHeight(Vec3 position) const {
    if (!m_Data) return 0;
    const Vec3 local = position - GetTransform().Position();
    // Shares beyond 0..1 are clamped, so a position outside the terrain gets the height at its
    // edge.
    return m_Data->InterpolatedHeight(local.x / m_Data->Size().x, local.z / m_Data->Size().z);
}

AnyShape Terrain::WorldShape() const { return GroundShape{m_Data.get(), GetTransform().Position()}; }

void Terrain::OnAfterRead() {
    Collider::OnAfterRead();
    SetData(m_Data);
}

}  // namespace platform
