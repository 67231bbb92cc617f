/*
 * Draws a beam from the owner's position along its forward direction, anew at each `RenderLaser`.
 * `Init` has to find a line renderer first; until then rendering does nothing. Each pass first
 * looks for the end of the beam, which settles the number of points and moves or stops the end
 * effect, and then lays the points out one by one.
 */
#include "creatures/core/weapons/laser.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/components/world_behaviour.h"
#include "framework/tools/math_tools.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/render/renderers/line_renderer.h"
#include "platform/render/renderers/particle_system.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

/// Added to the rounded distance of a hit, so that the beam never stops short of it.
constexpr int kExtraLaserPoints = 2;

}  // namespace

void LaserObject::Describe(platform::Type<LaserObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(IsActive), FIELD(Width), FIELD(Noise), FIELD(LengthMax), FIELD(WidthMaximum), FIELD(NoiseMaximum),
                FIELD(LengthMaximum), FIELD(Offset), FIELD(StartColor), FIELD(EndColor), FIELD(EndEffect));
}

void LaserObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    auto* line = component && Enabled ? component->Object().GetComponent<platform::LineRenderer>() : nullptr;
    // `m_Transform` and `m_LineRenderer` are set together below, so the test of the renderer in
    // `RenderLaser` covers both.
    if (!line) return;

    m_Transform = &component->GetTransform();
    m_LineRenderer = line;
    line->StartWidth = line->EndWidth = Width;
    line->SetMaterial(std::make_shared<platform::Material>(platform::Shader::Additive));
    EndEffect = component->Object().GetComponentInChildren<platform::ParticleSystem>();
}

void LaserObject::RenderLaser() {
    if (!m_LineRenderer) return;
    if (!Enabled || !IsActive) return Hide();

    m_LineRenderer->SetEnabled(true);
    // Set again on each pass, so that a changed `Width` shows at once.
    m_LineRenderer->StartWidth = m_LineRenderer->EndWidth = Width;
    // Has to run before `PlacePoints`, which sizes the line by the `m_LaserLength` found here.
    FindEnd();
    PlacePoints();
}

void LaserObject::Hide() {
    m_LineRenderer->SetEnabled(false);
    StopEndEffect();
}

void LaserObject::FindEnd() {
    for (const platform::RayHit& hit : RaycastAll(m_Transform->Position(), m_Transform->Forward(), LengthMax)) {
        // Triggers are passed over, so the beam runs through them.
        if (!hit.HitCollider->IsTrigger()) return EndAt(hit);
    }
    EndInTheOpen();
}

void LaserObject::EndAt(const platform::RayHit& hit) {
    // A hit at 7.4 gives 7 + 2 = 9 points, at distances 0 to 8, so the last lies beyond the hit.
    m_LaserLength = platform::RoundToInt(hit.Distance) + kExtraLaserPoints;
    m_LaserEndPosition = hit.Point;
    if (!EndEffect) return;
    EndEffect->GetTransform().SetPosition(m_LaserEndPosition);
    // This runs on each pass that hits something; the test keeps a playing effect from being
    // started over.
    if (!EndEffect->IsPlaying()) EndEffect->Play();
}

void LaserObject::EndInTheOpen() {
    StopEndEffect();
    // Fractions are dropped, so 50.9 gives 50 points. A negative length becomes 0, since `resize`
    // would take it for a huge size.
    m_LaserLength = std::max(platform::TruncateToInt(LengthMax), 0);
    m_LaserEndPosition = m_Transform->Position() + m_Transform->Forward() * static_cast<float>(m_LaserLength);
    m_LineRenderer->StartColor = StartColor;
    m_LineRenderer->EndColor = EndColor;
}

void LaserObject::StopEndEffect() {
    if (EndEffect && EndEffect->IsPlaying()) EndEffect->Stop();
}

// The height of `Offset` fades out along the beam, which so closes in on the line that the weapon points along.
void LaserObject::PlacePoints() {
    const Vec3 start = m_Transform->TransformPoint(Offset);
    const Vec3 forward = m_Transform->Forward();
    const float origin_height = m_Transform->Position().y;

    std::vector<Vec3>& points = m_LineRenderer->Points;
    points.resize(m_LaserLength);
    for (int i = 0; i < m_LaserLength; ++i) {
        const auto distance = static_cast<float>(i);
        const float progress = MathTools::Normalize(distance, 0, static_cast<float>(m_LaserLength));
        // Only the height is blended, while a sideways offset stays. With 10 points, a start at
        // height 1.2 and an owner at 1, point 5 begins from 1.1, before the slope of the aim and
        // the jitter are added.
        points[i] = start.WithY(platform::Lerp(start.y, origin_height, progress)) + forward * distance + DrawJitter();
    }
    // Takes the jitter off the first point, so the beam stays fixed to its start. A length of 0
    // leaves no points, and `front` must not be called then.
    if (!points.empty()) points.front() = start;
}

Vec3 LaserObject::DrawJitter() const {
    const float x = platform::Rng().Range(-Noise, Noise);
    const float z = platform::Rng().Range(-Noise, Noise);
    const float y = platform::Rng().Range(-Noise, Noise);
    return {x, y, z};
}

}  // namespace Vorn::Creatures::inline Objects
