#pragma once

#include "creatures/core/components/item.h"

namespace platform {
class Light;
}

namespace Vorn::Creatures {

inline namespace Objects {

/// A light that is switched by command, or by the darkness of the world. Unless `Enabled` it cannot be switched on.
class FlashlightObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<FlashlightObject>& type);

    FlashlightObject() = default;
    explicit FlashlightObject(VornWorldBehaviour* owner) { FlashlightObject::Init(owner); }

    bool UseActivateByLightIntensity = true;  ///< Overrides any command at the next `Update`.
    float LightIntensityLimit = 0.6f;         ///< On while the world is at most this bright.

    /// Switches the light off.
    void Init(VornWorldBehaviour* component) override;

    /// Unless one was given, the first on or below the owner.
    platform::Light* Light() const;
    void SetLight(platform::Light* light);

    bool IsActive() const;
    void SetIsActive(bool active);
    void Update();

private:
    mutable Ref<platform::Light> m_Light;
};

}  // namespace Objects

/// An item with a light that can be switched.
class VornCreatureFlashlight : public VornCreatureItem {
public:
    static void Describe(platform::Type<VornCreatureFlashlight>& type);

    EntityClassType EntityType() const override { return EntityClassType::Flashlight; }

    FlashlightObject& Flashlight() const { return m_Flashlight.Get(AsOwner()); }
    /// Takes the info fields only.
    void SetFlashlight(const FlashlightObject* flashlight) { Flashlight().Copy(flashlight); }

    void FlashlightOn() { Flashlight().SetIsActive(true); }
    void FlashlightOff() { Flashlight().SetIsActive(false); }
    void FlashlightToggle() { Flashlight().SetIsActive(!Flashlight().IsActive()); }

protected:
    /// Offers none of the entity's own events.
    void OnRegisterBehaviourEvents() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Lazy<FlashlightObject> m_Flashlight;
};

}  // namespace Vorn::Creatures
