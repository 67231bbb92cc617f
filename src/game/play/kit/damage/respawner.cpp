/*
 * Puts an object back at the pose it had on creation once a random delay is over and the place is
 * free. A blocked try draws a new delay and checks again, so the wait has no upper limit. Respawn
 * itself checks nothing and can be called directly.
 */
#include "game/play/kit/damage/respawner.h"

#include <algorithm>

#include "game/play/kit/core/layer.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/scene/describe.h"

void rk_Respawner::Describe(platform::Type<rk_Respawner>& type) {
    type.Fields(FIELD(MinRespawnTime), FIELD(MaxRespawnTime), FIELD(ObstructionRadius), FIELD(SpawnSound));
    type.Methods(METHOD(Respawn));
}

void rk_Respawner::OnCreate() {
    m_InitialPosition = GetTransform().Position();
    m_InitialRotation = GetTransform().Rotation();
}

void rk_Respawner::ScheduleRespawn() {
    const auto respawn_if_clear = [this] { IsObstructed() ? ScheduleRespawn() : Respawn(); };
    rk_Timer::In(platform::Rng().Range(MinRespawnTime, MaxRespawnTime), {*this, respawn_if_clear}, &m_RespawnTimer);
}

void rk_Respawner::Respawn() {
    // Called early, this also ends the pending wait, so the timer does not reset the object a
    // second time.
    m_RespawnTimer.Cancel();
    GetTransform().SetPose(m_InitialPosition, m_InitialRotation);
    Object().SetActive(true);
    Object().SendMessage("Reset");
    rk_AudioUtility::PlaySound(Object().GetComponent<platform::AudioSource>(), SpawnSound);
}

bool rk_Respawner::IsObstructed() const {
    const auto near = platform::OverlapSphere(m_InitialPosition, ObstructionRadius, rk_Layer::IgnoreWalkThru,
                                              platform::TriggerMode::Ignore);
    return !std::ranges::all_of(near, &platform::Collider::IsStatic);
}
