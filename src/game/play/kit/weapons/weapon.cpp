/*
 * Moves a held weapon with two pairs of springs, one for its pose and one for pushes added on top.
 * Wield and Refresh choose where the first pair comes to rest, AddForce and AddForce2 disturb the
 * pairs, and OnPhysicsStep advances both. The derived weapon feeds the first pair with sway from
 * looking, bob from walking and a dip from landing, and can play clips on its model. The springs
 * exist only from OnCreate on; the methods that may be called sooner check for that.
 */
#include "game/play/kit/weapons/weapon.h"

#include "game/play/kit/core/layer.h"
#include "game/play/kit/events/player_event_handler.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/describe.h"

void rk_Weapon::Describe(platform::Type<rk_Weapon>& type) {
    type.Extends<rk_Component>();
    type.Fields(FIELD(AnimationType), FIELD(AnimationGrip), FIELD(WeaponModel), FIELD(PositionOffset),
                FIELD(RotationOffset), FIELD(PositionExitOffset), FIELD(RotationExitOffset), FIELD(SpringStiffness),
                FIELD(SpringDamping), FIELD(Spring2Stiffness), FIELD(Spring2Damping));
}

void rk_Weapon::OnCreate() {
    using enum rk_Spring::UpdateMode;
    rk_Component::OnCreate();
    m_Springs = {{GetTransform(), Position}, {GetTransform(), Rotation}};
    m_Springs2 = {{GetTransform(), PositionAdditiveLocal}, {GetTransform(), RotationAdditiveLocal}};
    // The additive pair starts from zero, where it adds nothing to the pose. Refresh tunes it but
    // gives it no rest state.
    m_Springs2->Position.SnapTo({});
    m_Springs2->Rotation.SnapTo({});
    Refresh();
}

// Before OnCreate only the flag is stored, and the Refresh at the end of OnCreate picks the rest
// state by it. Wielding puts the weapon at its exit offset at once and lets the springs pull it
// in; putting it away moves just the rest state, so it leaves from wherever it is.
void rk_Weapon::Wield(bool wielded) {
    m_Wielded = wielded;
    if (wielded && m_Springs) {
        m_Springs->Position.SnapTo(PositionExitOffset);
        m_Springs->Rotation.SnapTo(RotationExitOffset);
        GetTransform().SetLocalPosition(PositionExitOffset);
        GetTransform().SetLocalEulerAngles(RotationExitOffset);
    }
    Refresh();
}

// Copies the public offsets and spring settings into the springs. A change to those fields has no
// effect until this is called.
void rk_Weapon::Refresh() {
    if (!m_Springs) return;
    m_Springs->Position.RestState = m_Wielded ? PositionOffset : PositionExitOffset;
    m_Springs->Rotation.RestState = m_Wielded ? RotationOffset : RotationExitOffset;
    m_Springs->Position.Tune(SpringStiffness, SpringDamping);
    m_Springs->Rotation.Tune(SpringStiffness, SpringDamping);
    m_Springs2->Position.Tune(Spring2Stiffness, Spring2Damping);
    m_Springs2->Rotation.Tune(Spring2Stiffness, Spring2Damping);
}

void rk_Weapon::AddForce(const Vec3& position_force, const Vec3& rotation_force) {
    if (!m_Springs) return;
    m_Springs->Position.AddForce(position_force);
    m_Springs->Rotation.AddForce(rotation_force);
}

void rk_Weapon::AddForce2(const Vec3& position_force, const Vec3& rotation_force) {
    if (!m_Springs2) return;
    m_Springs2->Position.AddForce(position_force);
    m_Springs2->Rotation.AddForce(rotation_force);
}

void rk_Weapon::ResetSprings(float position_reset, float rotation_reset, float position_pause, float rotation_pause) {
    if (!m_Springs) return;
    // A share of 0 leaves the spring where it is and 1 puts it at rest; with 0.25, a state of 4
    // and a rest state of 0 give 3.
    const auto calm = [](rk_Spring& spring, float share, float pause) {
        spring.State = Lerp(spring.State, spring.RestState, share);
        spring.ForceVelocityFadeIn(pause);
    };
    calm(m_Springs->Position, position_reset, position_pause);
    calm(m_Springs->Rotation, rotation_reset, rotation_pause);
}

void rk_Weapon::OnPhysicsStep() {
    // Both pairs act on the same transform, and the additive one steps last, on top of the pose
    // from the first.
    for (SpringPair* springs : {&*m_Springs, &*m_Springs2}) {
        springs->Position.Step();
        springs->Rotation.Step();
    }
}

void rk_FPWeapon::Describe(platform::Type<rk_FPWeapon>& type) {
    type.Extends<rk_Weapon>();
    type.Fields(FIELD(LookSway), FIELD(BobRate), FIELD(BobAmplitude), FIELD(FallKneeling));
    type.Methods(METHOD(OnMessage_FallImpact));
}

void rk_FPWeapon::OnCreate() {
    rk_Weapon::OnCreate();
    // This reaches just the children present now. The muzzle flash, which rk_Shooter adds later,
    // is given its layer there.
    rk_Utility::SetLayerRecursively(Object(), rk_Layer::Weapon);
}

void rk_FPWeapon::OnFrame() {
    constexpr float kLargestSwayedTurn = 12;
    rk_Weapon::OnFrame();
    if (!FPPlayer()) return;
    // The cap keeps a sudden turn from throwing the weapon about: a look of (0, 24) counts as (0,
    // 12), while (3, 4), with a length of 5, passes unchanged.
    const Vec2 look = ClampLength(FPPlayer()->InputSmoothLook.Get(), kLargestSwayedTurn);
    // Looking sideways turns the weapon about y and looking up or down about x, both with the sign
    // reversed.
    AddForce({}, Vec3(-look.y, -look.x, 0) * LookSway);
}

void rk_FPWeapon::OnPhysicsStep() {
    // The bob goes in before the springs step, so its force counts in this same step.
    if (FPPlayer()) Bob(*FPPlayer());
    rk_Weapon::OnPhysicsStep();
}

void rk_FPWeapon::Bob(const rk_FPPlayerEventHandler& player) {
    constexpr float kFastestBobbedSpeed = 10;
    if (!player.Grounded.Get()) return;
    // Vertical speed is left out, so slopes and steps do not add to the bob. Standing still gives
    // no force, and a speed of 14 counts as 10.
    const float speed = std::min(player.Velocity.Get().WithY(0).Length(), kFastestBobbedSpeed);
    const float phase = platform::GameTime() * BobRate;
    // The vertical part runs at twice the rate of the sideways part, so the weapon is pushed up
    // and down twice for each swing from side to side and back.
    const Vec3 swing(std::cos(phase) * BobAmplitude.x, std::cos(2 * phase) * BobAmplitude.y, 0);
    AddForce(swing * speed * platform::TimeScale(), {});
}

void rk_FPWeapon::OnMessage_FallImpact(float impact) { AddForce(Vec3::Down() * impact * FallKneeling, {}); }

void rk_FPWeapon::PlayClip(const platform::AnimationClip& clip, float fade_seconds,
                           const platform::Component& caller) const {
    auto* animation = WeaponModel ? WeaponModel->GetComponent<platform::ClipPlayer>() : nullptr;
    // A missing model, player or clip is logged under the caller's name and nothing is played;
    // what already runs is left alone.
    if (!animation || !animation->FindState(clip.Name())) {
        return platform::LogError("Error (" + rk_Utility::TextOf(caller) + ") No animation named '" + clip.Name() +
                                  "' is listed in this prefab. Make sure the prefab has an 'Animation' component which "
                                  "references all the clips you wish to play on the weapon.");
    }
    // Stopping first keeps a clip that is still running from blending into the new one, so a
    // repeated reload starts its clip afresh.
    animation->Stop();
    animation->CrossFade(clip.Name(), fade_seconds);
}
