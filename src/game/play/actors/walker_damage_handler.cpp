/*
 * Moves a walker through its animator and its creature's patrol. Animator parameters choose the
 * clips and the forward speed. Stagger and MoveAgain are a pair: the first stops the patrol and
 * plays a hit, the second sets speed and patrol going again. Blows go through Strike, which checks
 * the distance and reports the result, so that the caller can break off the attack.
 */
#include "game/play/actors/walker_damage_handler.h"

#include <string>

#include "creatures/behaviour/missions/missions.h"
#include "creatures/core/components/creature_character.h"
#include "platform/animation/animator.h"
#include "platform/scene/describe.h"

namespace {

/// An int parameter of the animator that picks one of several clips, counted from 1.
struct WalkerStyle {
    std::string_view Parameter;
    int Count;

    void Draw(platform::Animator& animator) const {
        // The upper bound is left out, so a Count of 3 draws 1, 2 or 3. It cannot draw 0, which
        // CheckAnimationVariables takes for a lost value.
        animator.SetInteger(Parameter, platform::Rng().Range(1, Count + 1));
    }
};

constexpr WalkerStyle kWalkerStyles[] = {{"int_walk_type", 3}, {"int_attack_type", 4}};
constexpr int kHitAnimationCount = 4;
constexpr std::string_view kCrawlingParameter = "crawling";
constexpr std::string_view kForwardSpeedParameter = "forward_speed";

}  // namespace

void SetPatrolling(const SceneObject& walker, bool patrolling) {
    if (const auto* character = walker.GetComponent<Vorn::Creatures::VornCreatureCharacter>()) {
        character->Creature().Missions().Patrol().Enabled = patrolling;
    }
}

void WalkerDamageHandler::Describe(platform::Type<WalkerDamageHandler>& type) {
    type.Extends<ActorDamageHandler>();
    type.Methods(OVERLOAD(GrenadeDamage, float), OVERLOAD(GrenadeDamage, const rk_DamageInfo&),
                 METHOD(CheckAnimationVariables), METHOD(MoveAgain), METHOD(AddDamageToPlayer),
                 METHOD(AddDamageToSurvivor));
}

void WalkerDamageHandler::OnStart() {
    if (!Animator()) return;
    for (const WalkerStyle& style : kWalkerStyles) style.Draw(*Animator());
    // The field only sets the parameter at the start; from then on IsCrawling asks the animator.
    if (is_crawling) Animator()->SetBool(kCrawlingParameter, true);
}

void WalkerDamageHandler::GrenadeDamage(const rk_DamageInfo& info) {
    // With the dead turned away here, the check at the end scores only the blast that killed.
    if (!IsAlive()) return;
    // Calls the kit's Damage by name, past the overrides, so a blast on a zombie brings no hit cry
    // and is not taken for a headshot, whatever its damage.
    rk_DamageHandler::Damage(info);
    Stagger();
    if (!IsAlive()) Score(ScoreKind::Kill);
}

void WalkerDamageHandler::CheckAnimationVariables() {
    if (!Animator()) return;
    for (const WalkerStyle& style : kWalkerStyles) {
        if (Animator()->GetInteger(style.Parameter) == 0) style.Draw(*Animator());
    }
    if (const SceneObject* player = FindPlayer(); player && CanReach(*player)) StepForward();
}

void WalkerDamageHandler::MoveAgain() {
    StepForward();
    SetPatrolling(Object(), true);
}

void WalkerDamageHandler::AddDamageToSurvivor() {
    // With no survivor in the scene the attack goes on; it is broken off when there is one but too
    // far away.
    if (SceneObject* survivor = FindSurvivor(); survivor && !Strike(*survivor)) BreakOffAttack();
}

SceneObject* WalkerDamageHandler::FindPlayer() { return platform::FindObjectWithTag("Player"); }

SceneObject* WalkerDamageHandler::FindSurvivor() { return platform::FindObjectWithTag("survivor"); }

bool WalkerDamageHandler::IsCrawling() const { return Animator() && Animator()->GetBool(kCrawlingParameter); }

bool WalkerDamageHandler::IsStanding() const { return Animator() && Animator()->GetFloat(kForwardSpeedParameter) == 0; }

void WalkerDamageHandler::StepForward() const {
    if (Animator()) Animator()->SetFloat(kForwardSpeedParameter, 1);
}

void WalkerDamageHandler::Stagger() const {
    // A hit animation would replace the death animation of a walker that has fallen.
    if (HasFallen() || IsCrawling()) return;
    SetPatrolling(Object(), false);
    if (Animator()) Animator()->Play("hit" + std::to_string(platform::Rng().Range(1, kHitAnimationCount + 1)));
}

// True says that the victim was within reach and was sent the blow, not that it lost health.
bool WalkerDamageHandler::Strike(SceneObject& victim) const {
    if (!CanReach(victim)) return false;
    victim.SendMessage("Damage", kMeleeDamage);
    return true;
}

void WalkerDamageHandler::BreakOffAttack() const {
    if (Animator()) Animator()->SetInteger("int_status", 0);
}

bool WalkerDamageHandler::CanReach(const SceneObject& other) const {
    // The limit itself is out of reach: 2.9 is close enough, 3 is not.
    return Distance(GetTransform().Position(), other.GetTransform().Position()) < kReach;
}
