#pragma once

#include <memory>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/data/asset.h"

namespace platform {

/// What is seen behind everything, with a disc where the directional light comes from.
class Sky : public Asset {
public:
    static void Describe(Type<Sky>& type);

    Color Zenith{0.2f, 0.35f, 0.6f};
    Color Horizon{0.65f, 0.7f, 0.75f};
    Color Disc = Color::Black();
};

/// The scene's fog, sky and ambient light.
class Atmosphere : public Component {
public:
    static void Describe(Type<Atmosphere>& type);

    /// The scene's own; a scene without one is given one with these defaults.
    static Atmosphere& Current();

    bool FogEnabled = false;
    Color FogColor = Color::Gray();
    float FogDensity = 0.01f;  ///< At a distance d, exp(-(d * density)^2) of a surface's own colour is left.
    std::shared_ptr<Sky> Skybox;
    Color AmbientSky{0.55f, 0.57f, 0.62f};     ///< Falls on what faces up.
    Color AmbientGround{0.28f, 0.26f, 0.24f};  ///< Falls on what faces down.
};

}  // namespace platform
