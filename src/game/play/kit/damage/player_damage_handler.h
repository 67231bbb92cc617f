#pragma once

#include "game/play/kit/damage/damage_handler.h"

class rk_FPCamera;
class rk_FPPlayerEventHandler;
class rk_Inventory;
class rk_PlayerEventHandler;

/// A player's health. Falls hurt, and a dead player stays in the scene, whose state machine is told "dead".
class rk_PlayerDamageHandler : public rk_DamageHandler {
public:
    static void Describe(platform::Type<rk_PlayerDamageHandler>& type);

    bool AllowFallDamage = true;
    float FallDamageThreshold = 0.15f;  ///< A harder impact costs that share of the full health.
    bool DeathOnFallImpactThreshold = false;

    float FallImpactThreshold() const { return FallDamageThreshold; }
    void SetFallImpactThreshold(float threshold) { FallDamageThreshold = threshold; }

    void Die() override;
    void Reset() override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    rk_PlayerEventHandler* Player() const;

    std::vector<Ref<platform::Collider>> m_Colliders;  ///< Gathered when needed and empty.

private:
    void OnMessage_FallImpact(float impact);
    float OnValue_Health() const { return CurrentHealth; }
    void SetOnValue_Health(float health) { CurrentHealth = std::min(health, MaxHealth); }
    float OnValue_MaxHealth() const { return MaxHealth; }
    void SetOnValue_MaxHealth(float health) { MaxHealth = health; }

    rk_Inventory* Inventory() const;
    void EnableColliders(bool enabled);
    void EndActivities(rk_PlayerEventHandler& player);

    rk_Cached<rk_PlayerEventHandler> m_Player;
    rk_Cached<rk_Inventory> m_Inventory;
    bool m_InventoryWasEnabledAtStart = true;
};

/// Adds what the first-person player feels: a knock to the head with each hit, and a last cry.
class rk_FPPlayerDamageHandler : public rk_PlayerDamageHandler {
public:
    static void Describe(platform::Type<rk_FPPlayerDamageHandler>& type);

    float CameraShakeFactor = 0.02f;

    void Damage(float damage) override;
    void Damage(const rk_DamageInfo& info) override;
    void Die() override;
    void Reset() override;
    void RefreshColliders() { m_Colliders.clear(); }

protected:
    void OnFrame() override;

private:
    rk_FPPlayerEventHandler* FPPlayer() const;
    void KnockHeadAwayFrom(const Vec3& source, float damage);

    rk_Cached<rk_FPPlayerEventHandler> m_FPPlayer;
    rk_Cached<rk_FPCamera> m_FPCamera;
};
