/*
 * Lists the fields of the sky and the atmosphere for scene data, and looks up the scene's
 * atmosphere.
 */
#include "platform/render/atmosphere.h"

#include "platform/scene/describe.h"
#include "platform/scene/scene.h"

namespace platform {

void Sky::Describe(Type<Sky>& type) { type.Fields(FIELD(Zenith), FIELD(Horizon), FIELD(Disc)); }

void Atmosphere::Describe(Type<Atmosphere>& type) {
    type.Fields(FIELD(FogEnabled), FIELD(FogColor), AMOUNT_FIELD(FogDensity), FIELD(Skybox), FIELD(AmbientSky),
                FIELD(AmbientGround));
}

Atmosphere& Atmosphere::Current() {
    Atmosphere* found = FindComponent<Atmosphere>();
    // The created object belongs to the scene, so later calls can find it again.
    return found ? *found : CreateObject("Atmosphere").AddComponent<Atmosphere>();
}

}  // namespace platform
