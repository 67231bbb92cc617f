#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// An object that is shown for a moment after each shot.
class RangedWeaponMuzzleFlashObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<RangedWeaponMuzzleFlashObject>& type);

    RangedWeaponMuzzleFlashObject() = default;
    explicit RangedWeaponMuzzleFlashObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit RangedWeaponMuzzleFlashObject(const RangedWeaponMuzzleFlashObject* source) : VornOwnerObject(source) {
        Copy(source);
    }

    Ref<SceneObject> MuzzleFlash;
    float MuzzleFlashScaleMaximum = 10;

    using VornOwnerObject::Copy;
    /// Leaves the scale.
    void Copy(const RangedWeaponMuzzleFlashObject* source);

    float MuzzleFlashScale() const { return m_MuzzleFlashScale; }
    /// Scales the flash object too.
    void SetMuzzleFlashScale(float scale);

    void Start();
    void Update();

private:
    float m_MuzzleFlashScale = 1;
    float m_FlashStartTime = 0;  ///< Game time.
};

/// Recoil settings, which have no effect.
class RangedWeaponRecoilObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<RangedWeaponRecoilObject>& type);

    RangedWeaponRecoilObject() = default;
    explicit RangedWeaponRecoilObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit RangedWeaponRecoilObject(const RangedWeaponRecoilObject* source) : VornOwnerObject(source) {}

    Ref<SceneObject> RecoilObject;

    void Start() {}
    void Update() {}
};

/// The shell that a shot throws out. `Copy` takes the info fields only.
class RangedWeaponShellObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<RangedWeaponShellObject>& type);

    RangedWeaponShellObject() = default;
    explicit RangedWeaponShellObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit RangedWeaponShellObject(const RangedWeaponShellObject* source) : VornOwnerObject(source) {}

    Ref<SceneObject> SpawnPoint;  ///< The shell leaves along its forward axis.
    Ref<SceneObject> ReferenceShell;
    float EjectionSpeed = 100;  ///< A force, which acts for one physics step.
    float EjectionSpeedMaximum = 1000;

    void Start();
    /// An ejected shell is on its own.
    void Update() {}
};

}  // namespace Vorn::Creatures::inline Objects
