#pragma once

#include <optional>

#include "game/play/kit/core/component.h"
#include "game/play/kit/core/spring.h"

namespace platform {
class AnimationClip;
}  // namespace platform

/// A weapon that can be wielded. Its object is named by the weapon's id, and is held in its pose by springs: a soft
/// pair for changes of pose and sway, and a stiff pair for recoil.
class rk_Weapon : public rk_Component {
public:
    enum class Type { Custom, Firearm, Melee, Thrown };
    enum class Grip { Custom, OneHanded, TwoHanded, TwoHandedHeavy };

    static void Describe(platform::Type<rk_Weapon>& type);

    Type AnimationType = Type::Firearm;
    Grip AnimationGrip = Grip::OneHanded;
    Ref<SceneObject> WeaponModel;

    Vec3 PositionOffset;
    Vec3 RotationOffset;
    // Where it goes when it is put away, and comes from when it is wielded.
    Vec3 PositionExitOffset{0.2f, -0.6f, 0.2f};
    Vec3 RotationExitOffset{45, 0, 0};
    float SpringStiffness = 0.08f;
    float SpringDamping = 0.4f;
    float Spring2Stiffness = 0.5f;
    float Spring2Damping = 0.55f;

    bool Wielded() const { return m_Wielded; }
    virtual void Wield(bool wielded = true);

    void AddForce(const Vec3& position_force, const Vec3& rotation_force);
    void AddForce2(const Vec3& position_force, const Vec3& rotation_force);
    /// Moves the soft springs that share of the way to rest, and lets forces fade in again over the pauses.
    void ResetSprings(float position_reset, float rotation_reset, float position_pause, float rotation_pause);
    void Refresh() override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    struct SpringPair {
        rk_Spring Position;
        rk_Spring Rotation;
    };

    bool m_Wielded = false;
    std::optional<SpringPair> m_Springs;
    std::optional<SpringPair> m_Springs2;
};

/// The weapon in front of the player's eyes. The weapon camera draws it; it trails the view and bobs with each step.
class rk_FPWeapon : public rk_Weapon {
public:
    static void Describe(platform::Type<rk_FPWeapon>& type);

    float LookSway = 0.05f;                ///< Rotation force for each degree that the view turns.
    float BobRate = 7;                     ///< Radians a second, from side to side.
    Vec2 BobAmplitude{0.0002f, 0.00015f};  ///< Position force for each unit of walking speed.
    float FallKneeling = 0.15f;            ///< Position force for each unit of a landing's impact.

    /// Plays a clip of the model from its start; one that the model lacks is reported in the name of `caller`.
    void PlayClip(const platform::AnimationClip& clip, float fade_seconds, const platform::Component& caller) const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    void OnMessage_FallImpact(float impact);
    void Bob(const rk_FPPlayerEventHandler& player);
};
