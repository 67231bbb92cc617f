/*
 * Breaks a prop once and times the clean-up. triggerBreak removes the intact model and starts
 * Break, which plays the sound, spawns particles and pieces, and may start two more routines that
 * later switch off the pieces' colliders and freeze them. The prop itself outlives its model,
 * because it has to wait before it clears the pieces and then itself away. The pieces are a
 * separate object, reached through fragmentd.
 */
#include "game/play/actors/breakable_object.h"

#include <string>

#include "game/meta/menu/menu_object.h"
#include "game/meta/score_calculator.h"
#include "game/play/weapon_stats.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderers/particle_system.h"
#include "platform/scene/describe.h"

namespace {

/// For a prop whose pieces stay.
constexpr float kBrokenPropLifetime = 1;

// Draws each axis on its own, so a strength of 350 gives anything from -350 to 350 on each, not a
// push of fixed length.
Vec3 RandomPush(float strength) {
    const auto draw = [strength] { return platform::Rng().Range(-strength, strength); };
    return Vec3{draw(), draw(), draw()};
}

}  // namespace

void BreakableObject::Describe(platform::Type<BreakableObject>& type) {
    type.Fields(FIELD(fragments), FIELD(waitForRemoveCollider), FIELD(waitForRemoveRigid), FIELD(waitForDestroy),
                FIELD(explosiveForce), FIELD(breakParticles), FIELD(mouseClickDestroy));
    type.Methods(METHOD(break_vesk), METHOD(triggerBreak), METHOD(AddToScore));
}

void BreakableObject::break_vesk() {
    triggerBreak();
    AddToScore();
}

void BreakableObject::OnPointerDown() {
    // A click breaks the prop without scoring, unlike break_vesk.
    if (mouseClickDestroy) triggerBreak();
}

void BreakableObject::AddToScore() {
    ScoreCalculator* scores = ScoreCalculator::Find();
    // Either case leaves the label on the screen as it is, too.
    if (!scores || WeaponStats::IsTryOut()) return;
    scores->ChallengeAddToScore(0);
    MenuObject::Named("challenge_score")["txt_score"].SetText("SCORE : " +
                                                              std::to_string(scores->challenge_normal_score));
}

void BreakableObject::triggerBreak() {
    platform::Destroy(Object().FindChild("object"));
    platform::Destroy(Object().GetComponent<platform::Collider>());
    platform::Destroy(Object().GetComponent<platform::RigidBody>());
    // Break raises the flag as its first step, which keeps a later call from spawning a second set
    // of pieces.
    if (!broken) StartRoutine(Break());
}

platform::Routine BreakableObject::Break() {
    broken = true;
    if (auto* audio = Object().GetComponent<platform::AudioSource>()) audio->Play();
    SpawnParticles();
    ScatterPieces();
    if (waitForRemoveCollider > 0) StartRoutine(RemoveColliders());
    // With equal waits the pieces would freeze just as they are destroyed, so no routine is
    // started for it.
    if (waitForRemoveRigid > 0 && waitForRemoveRigid != waitForDestroy) StartRoutine(FreezePieces());
    // Hides what is left of the prop, while its own object stays active for the wait below.
    HideChildren();

    const bool clears_pieces = waitForDestroy > 0;
    // With waitForDestroy at 2, pieces and prop go after 2 seconds; with 0, the prop goes after 1
    // second and the pieces stay.
    co_await platform::Seconds(clears_pieces ? waitForDestroy : kBrokenPropLifetime);
    if (clears_pieces) platform::Destroy(fragmentd.Get());
    platform::Destroy(&Object());
}

platform::Routine BreakableObject::RemoveColliders() {
    co_await platform::Seconds(waitForRemoveCollider);
    for (const SceneObject* piece : Pieces()) {
        if (auto* collider = piece->GetComponent<platform::Collider>()) collider->SetEnabled(false);
    }
}

platform::Routine BreakableObject::FreezePieces() {
    co_await platform::Seconds(waitForRemoveRigid);
    for (const SceneObject* piece : Pieces()) {
        // A kinematic body no longer answers to forces or gravity, so the piece stays where it is.
        if (auto* body = piece->GetComponent<platform::RigidBody>()) body->IsKinematic = true;
    }
}

void BreakableObject::SpawnParticles() const {
    if (!breakParticles) return;
    SceneObject& effect = SpawnHere(*breakParticles);
    const auto* particles = effect.GetComponent<platform::ParticleSystem>();
    // The effect lives for one duration of its particle system; the delay is 0 when its root has
    // none.
    platform::Destroy(&effect, particles ? particles->Duration : 0);
}

void BreakableObject::ScatterPieces() {
    if (!fragments) return;
    fragmentd = &SpawnHere(*fragments);
    // SpawnHere passes on position and rotation but not scale, so a prop at twice the size needs
    // this to get pieces that match.
    fragmentd->GetTransform().SetLocalScale(GetTransform().LocalScale());
    for (const SceneObject* piece : Pieces()) {
        auto* body = piece->GetComponent<platform::RigidBody>();
        if (!body) continue;
        body->AddForce(RandomPush(explosiveForce));
        body->AddTorque(RandomPush(explosiveForce));
    }
}

void BreakableObject::HideChildren() const {
    const SceneObject* idle_effect = Object().FindChild("particles");
    if (auto* particles = idle_effect ? idle_effect->GetComponent<platform::ParticleSystem>() : nullptr) {
        particles->Stop();
    }
    // Loops over a copy of the list, so that nothing SetActive sets off can disturb the iteration.
    for (SceneObject* child : std::vector(Object().Children())) child->SetActive(false);
}

SceneObject& BreakableObject::SpawnHere(const SceneObject& original) const {
    return platform::Clone(original, GetTransform().Position(), GetTransform().Rotation());
}

// Empty when no pieces were spawned or the copy lacks the child "fragments", so the loops over it
// need no check of their own.
std::vector<SceneObject*> BreakableObject::Pieces() const {
    const SceneObject* holder = fragmentd ? fragmentd->FindChild("fragments") : nullptr;
    return holder ? holder->Children() : std::vector<SceneObject*>();
}
