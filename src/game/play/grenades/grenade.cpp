/*
 * Throws two kinds of charge when they are enabled and ends each with a fuse. The plain grenade
 * follows the player's view and, when its time is up, sends its own object a death message with
 * both sources. The sticky one flies along its own forward axis, may fasten itself to what it
 * hits, and creates the blast itself. Both use the base class's throw and its timer handle.
 */
#include "game/play/grenades/grenade.h"

#include <vector>

#include "game/play/kit/damage/damage_handler.h"
#include "game/play/kit/player/fp_camera.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/describe.h"

void ThrownCharge::Describe(platform::Type<ThrownCharge>& type) {
    type.Fields(FIELD(LifeTime), FIELD(RigidbodyForce), FIELD(RigidbodySpin));
}

bool ThrownCharge::Throw(const Vec3& direction) const {
    auto* body = Object().GetComponent<platform::RigidBody>();
    if (!body) return false;
    body->AddImpulse(direction * RigidbodyForce);
    if (RigidbodySpin != 0) body->AddTorque(platform::Rng().Rotation().EulerAngles() * RigidbodySpin);
    return true;
}

void rk_Grenade::Describe(platform::Type<rk_Grenade>& type) {
    type.Extends<ThrownCharge>();
    type.Methods(METHOD(SetSource));
}

void rk_Grenade::SetSource(Transform* thrower) {
    // Both sources stay unset until this call, which has to arrive before the fuse runs out.
    m_Source = &GetTransform();
    m_OriginalSource = thrower;
}

void rk_Grenade::OnEnable() {
    const rk_FPCamera* view = rk_LocalPlayer::Camera();
    // Without a camera the grenade flies along its own forward axis. Without a rigid body there is
    // no throw, and no fuse is lit either.
    if (!Throw(view ? view->Forward() : GetTransform().Forward())) return;
    rk_Timer::In(LifeTime, {*this, [this] { Detonate(); }}, &m_Timer);
}

void rk_Grenade::Detonate() { Object().SendMessage("DieBySources", std::vector{m_Source, m_OriginalSource}); }

void StickyGrenade::Describe(platform::Type<StickyGrenade>& type) {
    type.Extends<ThrownCharge>();
    type.Fields(FIELD(ExplosionPrefab), FIELD(tagToStickTo), FIELD(layerToStickTo));
    type.Methods(METHOD(PrefabExplode));
}

void StickyGrenade::OnStart() {
    rk_Timer::In(LifeTime, {*this, [this] { PrefabExplode(); }}, &m_Timer);
    const auto* handler = Object().GetComponent<rk_DamageHandler>();
    if (handler && !handler->DeathSpawnObjects.empty()) ExplosionPrefab = handler->DeathSpawnObjects.front();
}

void StickyGrenade::OnCollisionEnter(const platform::Collision& collision) {
    SceneObject& other = collision.OtherObject();
    // A matching tag or a matching layer is enough; it need not be both.
    if (other.Tag() != tagToStickTo && other.Layer() != platform::LayerFromName(layerToStickTo)) return;
    Object().SetParent(&other);
    GetTransform().SetPosition(collision.Contacts.front().Point);
    // With the body gone, physics no longer moves the charge, and it is carried along by its new
    // parent.
    platform::DestroyNow(Object().GetComponent<platform::RigidBody>());
}

void StickyGrenade::PrefabExplode() {
    // The method can also be called from outside, and the fuse must not then set off a second
    // blast.
    m_Timer.Cancel();
    rk_Utility::Instantiate(ExplosionPrefab, GetTransform().Position(), GetTransform().Rotation());
    rk_Utility::Destroy(&Object());
}
