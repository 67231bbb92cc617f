/*
 * Turns one call into the two effects of a boss's step, a "shake" event and a sound.
 */
#include "game/play/actors/boss_controller.h"

#include "game/play/actors/voice.h"
#include "game/play/names.h"
#include "platform/audio/audio_source.h"
#include "platform/machines/state_machine.h"
#include "platform/scene/describe.h"

namespace {

constexpr std::string_view kBossFootsteps[] = {"sounds/boss_footstep_1", "sounds/boss_footstep_2"};

}  // namespace

void BossController::Describe(platform::Type<BossController>& type) { type.Methods(METHOD(start_shake)); }

void BossController::start_shake() {
    platform::SendEvent(&Object(), "shake");
    // Voice replaces the clip on the player's source, so a footstep cuts off what was playing
    // there.
    Voice{kBossFootsteps}.PlayOn(platform::FindComponentOn<platform::AudioSource>(kPlayerObjectName));
}
