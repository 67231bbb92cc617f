#pragma once

#include <string_view>

#include "game/meta/score_calculator.h"
#include "game/play/kit/core/utility.h"
#include "game/play/kit/damage/damage_handler.h"

namespace platform {
class Animator;
}

/// Base of the game's own handlers. The kit never removes these actors: one that dies plays an animation and leaves
/// the rest to its state machine, which gets "dead".
class ActorDamageHandler : public rk_DamageHandler {
public:
    static void Describe(platform::Type<ActorDamageHandler>& type);

    bool is_crawling = false;

    /// The death of whatever is not a zombie. It takes the survivor's health bar off the screen.
    void Die() override;
    void Reset() override;

protected:
    void OnCreate() override;

    platform::Animator* Animator() const;
    bool HasFallen() const { return m_HasFallen; }

    void Fall(std::string_view animation);
    void Score(ScoreKind kind) const;

private:
    rk_Cached<platform::Animator> _animator;
    Ref<SceneObject> wpStats;
    bool m_HasFallen = false;
};
