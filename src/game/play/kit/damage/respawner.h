#pragma once

#include "game/play/kit/core/audio_utility.h"
#include "game/play/kit/core/timer.h"

/// Brings its object back where it was created, some time after the damage handler has deactivated it.
class rk_Respawner : public platform::Component {
public:
    static void Describe(platform::Type<rk_Respawner>& type);

    float MinRespawnTime = 3;  ///< Seconds.
    float MaxRespawnTime = 3;
    float ObstructionRadius = 1;  ///< The object waits while anything that can move is this near its place.
    rk_AudioUtility::Sound SpawnSound;

    void ScheduleRespawn();
    /// Activates the object and sends it "Reset".
    void Respawn();

protected:
    void OnCreate() override;

private:
    bool IsObstructed() const;

    Vec3 m_InitialPosition;
    Quat m_InitialRotation;
    rk_Timer::Handle m_RespawnTimer;
};
