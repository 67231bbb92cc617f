#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/play/kit/core/audio_utility.h"
#include "platform/physics/queries.h"
#include "platform/scene/data/asset.h"

/// A kind of impact, such as a bullet's. Surface types know it by its name.
class rk_ImpactEvent : public platform::Asset {};

/// What one kind of impact looks and sounds like on one kind of surface. Templates face out of the surface.
struct rk_SurfaceEffect {
    static void Describe(platform::Type<rk_SurfaceEffect>& type);

    std::vector<rk_AudioUtility::Sound> Sounds;  ///< One is drawn.
    Vec2 Pitch{0.85f, 1.15f};
    std::vector<Ref<SceneObject>> Objects;
    float ObjectLifetime = 1.5f;  ///< Seconds.
    Ref<SceneObject> Decal;
    float DecalLifetime = 20;
};

class rk_SurfaceType : public platform::Asset {
public:
    static void Describe(platform::Type<rk_SurfaceType>& type);

    std::map<std::string, rk_SurfaceEffect> Effects;  ///< By the impact event's name.
};

/// Says what the colliders on and below its object are made of.
class rk_SurfaceIdentifier : public platform::Component {
public:
    static void Describe(platform::Type<rk_SurfaceIdentifier>& type);

    std::shared_ptr<rk_SurfaceType> SurfaceType;
    bool AllowDecals = true;
};

/// Finds out what was hit, and spawns the effect of that. A scene has one at most.
class rk_SurfaceManager : public platform::Component {
public:
    static void Describe(platform::Type<rk_SurfaceManager>& type);

    std::map<std::string, std::shared_ptr<rk_SurfaceType>> TextureSurfaces;  ///< By the texture's name.
    std::shared_ptr<rk_SurfaceType> DefaultSurface;

    /// The hit object's identifier decides, else its texture, else the default.
    const rk_SurfaceType* GetSurfaceType(const platform::RayHit& hit) const;
    /// False when the surface has no effect for this impact.
    bool SpawnEffect(const platform::RayHit& hit, const rk_ImpactEvent& impact, platform::AudioSource* audio,
                     bool allow_decal = true) const;
};
