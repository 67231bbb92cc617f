/*
 * Works out what a ray has hit and plays the matching impact effect there. SpawnEffect asks
 * GetSurfaceType for the surface, looks up the effect under the impact's name, then plays a sound,
 * spawns short-lived objects and may leave a decal. The surface comes from an identifier on the
 * hit object or a parent, then from the texture at the point, then from the default. Nothing is
 * remembered between hits.
 */
#include "game/play/kit/surfaces/surface_manager.h"

#include <algorithm>

#include "game/play/kit/core/layer.h"
#include "game/play/kit/core/utility.h"
#include "platform/render/renderers/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/describe.h"
#include "platform/terrain/terrain.h"

namespace {

constexpr float kUniformScaleTolerance = 0.00001f;
constexpr float kDecalLift = 0.01f;  ///< Keeps a decal from flickering with the surface.

// Finds the terrain layer with the greatest weight at the point. The position is taken relative to
// the terrain and divided by its size: with the terrain at x 100 and 200 wide, a hit at x 150 asks
// for 0.25. The index of the weight picks the layer, so weights and layers must run in the same
// order.
std::string DominantTextureAt(const platform::Terrain& terrain, const Vec3& point) {
    const platform::TerrainData* data = terrain.Data().get();
    if (!data || data->Layers.empty()) return {};
    const Vec3 local = point - terrain.GetTransform().Position();
    const std::vector<float> weights = data->WeightsAt(local.x / data->Size().x, local.z / data->Size().z);
    return data->Layers[std::ranges::max_element(weights) - weights.begin()].TextureName();
}

std::string TextureNameAt(const platform::RayHit& hit) {
    if (const auto* terrain = hit.HitCollider->As<platform::Terrain>()) return DominantTextureAt(*terrain, hit.Point);
    const auto* renderer = hit.Object()->GetComponent<platform::Renderer>();
    const platform::Material* material = renderer ? renderer->SharedMaterial() : nullptr;
    return material && material->MainTexture ? material->MainTexture->Name() : "";
}

// A decal becomes a child of what it hits, so an unevenly scaled object would distort it: a scale
// of (2, 2, 2) passes, (1, 1, 1.5) does not. The collider must also be static, and the nearest
// identifier may refuse decals.
bool TakesDecals(const platform::Collider& collider) {
    const auto* identifier = collider.Object().GetComponentInParents<rk_SurfaceIdentifier>();
    const Vec3 scale = collider.GetTransform().WorldScale();
    const bool is_uniform =
        std::max(std::abs(scale.x - scale.y), std::abs(scale.x - scale.z)) <= kUniformScaleTolerance;
    return (!identifier || identifier->AllowDecals) && collider.IsStatic && is_uniform;
}

void PlaceDecal(const rk_SurfaceEffect& effect, const platform::RayHit& hit) {
    const Vec3 position = hit.Point + hit.Normal * kDecalLift;
    SceneObject* decal = rk_Utility::Instantiate(effect.Decal, position, Quat::LookRotation(hit.Normal));
    decal->SetLayer(rk_Layer::Debris);
    decal->SetParent(hit.Object());
    rk_Utility::Destroy(decal, effect.DecalLifetime);
}

}  // namespace

void rk_SurfaceEffect::Describe(platform::Type<rk_SurfaceEffect>& type) {
    type.Fields(FIELD(Sounds), FIELD(Pitch), FIELD(Objects), FIELD(ObjectLifetime), FIELD(Decal), FIELD(DecalLifetime));
}

void rk_SurfaceType::Describe(platform::Type<rk_SurfaceType>& type) { type.Fields(FIELD(Effects)); }

void rk_SurfaceIdentifier::Describe(platform::Type<rk_SurfaceIdentifier>& type) {
    type.Fields(FIELD(SurfaceType), FIELD(AllowDecals));
}

void rk_SurfaceManager::Describe(platform::Type<rk_SurfaceManager>& type) {
    type.Fields(FIELD(TextureSurfaces), FIELD(DefaultSurface));
}

const rk_SurfaceType* rk_SurfaceManager::GetSurfaceType(const platform::RayHit& hit) const {
    if (!hit.HitCollider) return nullptr;
    const auto* identifier = hit.Object()->GetComponentInParents<rk_SurfaceIdentifier>();
    // An identifier without a surface type does not end the search; the texture is still tried.
    if (identifier && identifier->SurfaceType) return identifier->SurfaceType.get();
    const auto by_texture = TextureSurfaces.find(TextureNameAt(hit));
    return (by_texture == TextureSurfaces.end() ? DefaultSurface : by_texture->second).get();
}

bool rk_SurfaceManager::SpawnEffect(const platform::RayHit& hit, const rk_ImpactEvent& impact,
                                    platform::AudioSource* audio, bool allow_decal) const {
    const rk_SurfaceType* surface = GetSurfaceType(hit);
    // A hit without a collider gives a null surface and leaves here, which is why the collider can
    // be dereferenced further down.
    if (!surface || !surface->Effects.contains(impact.Name())) return false;
    const rk_SurfaceEffect& effect = surface->Effects.at(impact.Name());

    rk_AudioUtility::PlayRandomSound(audio, effect.Sounds, effect.Pitch);
    for (const SceneObject* original : effect.Objects) {
        SceneObject* spawned = rk_Utility::Instantiate(original, hit.Point, Quat::LookRotation(hit.Normal));
        rk_Utility::Destroy(spawned, effect.ObjectLifetime);
    }
    // A refused decal does not change the result, as the sound and the objects have already been
    // dealt with.
    if (allow_decal && effect.Decal && TakesDecals(*hit.HitCollider)) PlaceDecal(effect, hit);
    return true;
}
