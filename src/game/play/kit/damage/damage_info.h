#pragma once

#include "platform/platform.h"

/// One dose of damage and where it came from.
struct rk_DamageInfo {
    enum class DamageType { Unknown, KillZone, Fall, Impact, Bullet, Explosion };
    /// How a bullet or a blast delivers its damage.
    enum class DamageMode { None, DamageHandler, Message, Both };

    rk_DamageInfo(float damage, Transform* source, DamageType type = DamageType::Unknown)
        : rk_DamageInfo(damage, source, source, type) {}
    rk_DamageInfo(float damage, Transform* source, Transform* original_source, DamageType type = DamageType::Unknown)
        : Damage(damage), Source(source), OriginalSource(original_source), Type(type) {}

    static bool UsesHandler(DamageMode mode) { return mode == DamageMode::DamageHandler || mode == DamageMode::Both; }
    static bool UsesMessage(DamageMode mode) { return mode == DamageMode::Message || mode == DamageMode::Both; }

    float Damage;
    Ref<Transform> Source;          ///< The immediate cause, such as a grenade.
    Ref<Transform> OriginalSource;  ///< The cause behind it, such as its thrower.
    DamageType Type;
};
