#pragma once

#include <string>

#include "creatures/enum_types.h"
#include "creatures/motion/body_data.h"
#include "creatures/motion/locomotion_data.h"
#include "world/animation/animation_data.h"

namespace Vorn::Creatures::inline Objects {

/// The plain values of the essentials. The `BehaviourMode` texts are keys of the creature's behaviour modes.
struct EssentialSettings {
    bool BehaviourFoldout = true;

    // For the home target.
    std::string BehaviourModeTravel;      ///< Outside the home range.
    std::string BehaviourModeLeisure;     ///< Inside it.
    std::string BehaviourModeRendezvous;  ///< At the home's move position.

    // For a target that names no mode.
    std::string BehaviourModeRun;   ///< Outside its range.
    std::string BehaviourModeIdle;  ///< On arrival; also while paused, stopped or disabled.
    std::string BehaviourModeWalk;

    // Forced on the creature by its condition, each only when enabled. Nothing forces mounted or climb.
    std::string BehaviourModeSpawn;
    std::string BehaviourModeRepose;
    std::string BehaviourModeWounded;
    std::string BehaviourModeImpact;
    std::string BehaviourModeDead;
    std::string BehaviourModeMounted;
    std::string BehaviourModeJump;
    std::string BehaviourModeFall;
    std::string BehaviourModeSlide;
    std::string BehaviourModeVault;
    std::string BehaviourModeClimb;
    bool BehaviourModeSpawnEnabled = false;
    bool BehaviourModeReposeEnabled = false;
    bool BehaviourModeWoundedEnabled = false;
    bool BehaviourModeImpactEnabled = false;
    bool BehaviourModeDeadEnabled = false;
    bool BehaviourModeMountedEnabled = false;
    bool BehaviourModeJumpEnabled = false;
    bool BehaviourModeFallEnabled = false;
    bool BehaviourModeSlideEnabled = false;
    bool BehaviourModeVaultEnabled = false;
    bool BehaviourModeClimbEnabled = false;

    // The rest is for setting a creature up; a running one reads the like-named settings of its status and move.
    float DefaultRunningSpeed = 7;
    float DefaultWalkingSpeed = 3;
    float DefaultTurningSpeed = 4;
    bool IgnoreAnimationRun = false;
    bool IgnoreAnimationWalk = false;
    bool IgnoreAnimationIdle = false;
    bool IgnoreAnimationJump = true;
    bool IgnoreAnimationFall = true;
    bool IgnoreAnimationCrawlMove = true;
    bool IgnoreAnimationCrawlIdle = true;
    bool IgnoreAnimationCrouchMove = true;
    bool IgnoreAnimationCrouchIdle = true;
    bool IgnoreAnimationDead = true;
    bool IgnoreAnimationAttack = true;
    bool IgnoreAnimationImpact = true;
    MotionControlType MotionControl = MotionControlType::INTERNAL;
    BodyOrientationType GroundOrientation = BodyOrientationType::BIPED;
    TrophicLevelType TrophicLevel = TrophicLevelType::UNDEFINED;
    bool IsCannibal = false;
    bool UseAutoDetectInteractors = false;
};

/// What every creature needs before any behaviour: a home and the keys of its standard modes.
class EssentialsObject : public VornOwnerObject, public EssentialSettings {
public:
    static void Describe(platform::Type<EssentialsObject>& type);

    EssentialsObject() = default;
    explicit EssentialsObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit EssentialsObject(const EssentialsObject* source) : VornOwnerObject(source) { Copy(source); }

    // A running creature plays none of these, so they take no memory until they are used.
    Lazy<AnimationDataObject> AnimationRun;
    Lazy<AnimationDataObject> AnimationWalk;
    Lazy<AnimationDataObject> AnimationIdle;
    Lazy<AnimationDataObject> AnimationJump;
    Lazy<AnimationDataObject> AnimationFall;
    Lazy<AnimationDataObject> AnimationCrawlMove;
    Lazy<AnimationDataObject> AnimationCrawlIdle;
    Lazy<AnimationDataObject> AnimationCrouchMove;
    Lazy<AnimationDataObject> AnimationCrouchIdle;
    Lazy<AnimationDataObject> AnimationDead;
    Lazy<AnimationDataObject> AnimationAttack;
    Lazy<AnimationDataObject> AnimationImpact;

    using VornOwnerObject::Copy;
    void Copy(const EssentialsObject* source);
    void OnAfterRead() override;

    /// The home. A creature without one never gets any target.
    virtual TargetObject& Target() const;
    virtual void SetTarget(const TargetObject* target);
    bool TargetReady() const;
    /// Binds the home to its nearest object and gives it the mode for where the owner is. Null without a home.
    TargetObject* PrepareTarget(const CreatureObject* creature);

private:
    const std::string& HomeModeKey(SceneObject& owner) const;

    Lazy<TargetObject> m_Target;
};

/// A creature's essentials and locomotion settings, apart from any creature.
class EssentialsDataObject : public VornObject {
public:
    static void Describe(platform::Type<EssentialsDataObject>& type);

    EssentialsDataObject() = default;
    EssentialsDataObject(const EssentialsObject* essentials, const MoveObject* move);

    EssentialsObject& Essentials() const { return *m_Essentials; }
    void SetEssentials(const EssentialsObject* essentials) { Essentials().Copy(essentials); }
    MoveObject& Move() const;
    void SetMove(const MoveObject* move);

private:
    Lazy<EssentialsObject> m_Essentials;
    Lazy<MoveObject> m_Move;
};

}  // namespace Vorn::Creatures::inline Objects
