#pragma once

#include "framework/objects/settings_objects.h"

namespace platform {
class LineRenderer;
class ParticleSystem;
struct RayHit;
}  // namespace platform

namespace Vorn::Creatures::inline Objects {

/// A laser sight, drawn with the owner's line renderer as points one world unit apart.
class LaserObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<LaserObject>& type);

    LaserObject() = default;
    explicit LaserObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}

    bool IsActive = false;
    float Width = 0.1f;
    float Noise = 0;       ///< How far each point but the first may stray, along each axis.
    float LengthMax = 50;  ///< The length of a beam that meets nothing.
    float WidthMaximum = 1;
    float NoiseMaximum = 1;
    float LengthMaximum = 50;
    Vec3 Offset;  ///< Where the beam starts, in the owner's space.
    Color StartColor = Color::Red();
    Color EndColor = Color::Red();
    Ref<platform::ParticleSystem> EndEffect;  ///< `Init` replaces it with the first on or below the owner.

    /// A laser that is not `Enabled` by now, or whose owner has no line renderer, is never drawn.
    void Init(VornWorldBehaviour* component) override;
    void RenderLaser();

private:
    void Hide();
    void FindEnd();
    void EndAt(const platform::RayHit& hit);
    void EndInTheOpen();
    void StopEndEffect();
    void PlacePoints();
    Vec3 DrawJitter() const;

    Ref<Transform> m_Transform;
    Ref<platform::LineRenderer> m_LineRenderer;
    int m_LaserLength = 0;  ///< In points.
    Vec3 m_LaserEndPosition;
};

}  // namespace Vorn::Creatures::inline Objects
