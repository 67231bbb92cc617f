#pragma once

#include <memory>

#include "framework/components/world_behaviour.h"

namespace platform {
class Camera;
class Sky;
}  // namespace platform

namespace Vorn::World {

inline namespace Objects {

/// Swaps the scene's fog and sky for its own while a camera is under water.
class UnderwaterCameraEffect : public VornOwnerObject {
public:
    static void Describe(platform::Type<UnderwaterCameraEffect>& type);

    UnderwaterCameraEffect() = default;
    explicit UnderwaterCameraEffect(VornWorldBehaviour* owner) { UnderwaterCameraEffect::Init(owner); }

    bool UseWaterZone = false;  ///< Triggers on the water layer decide, in place of the height.
    float WaterLevel = 7;
    float WaterLevelMaximum = 100;
    bool FogEnabled = true;
    Color FogColor{0, 0.4f, 0.7f, 0.6f};
    float FogDensity = 0.04f;
    Color UnderwaterBackgroundColor{0, 0.4f, 0.7f};  ///< The camera keeps it above water too.
    std::shared_ptr<platform::Sky> UnderwaterSkybox;

    /// Notes the fog and the sky to come back to, and joins the owner's frame step.
    void Init(VornWorldBehaviour* component) override;
    /// The height test.
    void Update();
    void CheckColliderEnterOrStay(const platform::Collider* collider);
    void CheckColliderExit(const platform::Collider* collider);

    bool IsUnderwater() const { return m_IsUnderwater; }
    void SetUnderwater(bool underwater);
    platform::Camera* MainCamera() const;

private:
    bool IsWaterZone(const platform::Collider* collider) const;

    bool m_DefaultFogEnabled = false;
    Color m_DefaultFogColor;
    float m_DefaultFogDensity = 0;
    std::shared_ptr<platform::Sky> m_DefaultSkybox;
    mutable Ref<platform::Camera> m_Camera;
    bool m_IsUnderwater = false;
};

}  // namespace Objects

/// A camera that can go under water.
class VornWorldCamera : public VornWorldBehaviour {
public:
    static void Describe(platform::Type<VornWorldCamera>& type);

    UnderwaterCameraEffect& Underwater() const { return m_UnderwaterEffect.Get(AsOwner()); }
    /// Takes only the info fields.
    void SetUnderwater(const UnderwaterCameraEffect* effect) { Underwater().Copy(effect); }

    void OnTriggerEnter(platform::Collider& other) override { Underwater().CheckColliderEnterOrStay(&other); }
    void OnTriggerStay(platform::Collider& other) override { Underwater().CheckColliderEnterOrStay(&other); }
    void OnTriggerExit(platform::Collider& other) override { Underwater().CheckColliderExit(&other); }

protected:
    void OnStart() override { Underwater().Init(this); }

private:
    Lazy<UnderwaterCameraEffect> m_UnderwaterEffect;
};

}  // namespace Vorn::World
