#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "creatures/enum_types.h"
#include "framework/components/world_entity.h"

namespace Vorn::Creatures {

/// Base of everything that a creature can target. It is in the creature register from creation to destruction, and
/// knows who pursues it, which zones it is in and how fast it moves.
class VornCreatureEntity : public VornWorldEntity {
public:
    static void Describe(platform::Type<VornCreatureEntity>& type);

    EntityClassType EntityType() const override { return EntityClassType::Entity; }

    void Register() override;
    void Deregister() override;

    MessageObject& Message() const;
    /// Takes the info fields only.
    void SetMessage(const MessageObject* message);

    /// The pursuers: creatures whose active target this entity is.
    const std::vector<Ref<VornCreatureEntity>>& TargetEntities() const { return m_TargetEntities; }
    void AddTarget(VornCreatureEntity* entity);
    void RemoveTarget(const VornCreatureEntity* entity);
    /// True for null, and never for this entity itself.
    bool TargetExists(const VornCreatureEntity* entity) const;
    bool CompareTarget(const VornCreatureEntity* a, const VornCreatureEntity* b) const {
        return a && a == b && a != this;
    }

    void EnterZone(const std::string& name);
    void ExitZone(const std::string& name);
    bool IsInZone(std::string_view name) const;

    // As of the end of the last frame. Velocities are world units a second.
    const Vec3& LastPosition() const { return m_LastPosition; }
    const Quat& LastRotation() const { return m_LastRotation; }
    const Vec3& FrameVelocity() const { return m_FrameVelocity; }
    /// Smoothed over the last ten frames or so.
    const Vec3& Velocity() const { return m_Velocity; }

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void RememberPose();
    void RemoveIfLostOrCulled();
    /// The frame step of things that vanish as soon as they are destroyed.
    void StepUnlessDestroyed();

private:
    std::vector<Ref<VornCreatureEntity>> m_TargetEntities;
    Lazy<MessageObject> m_Message;
    Vec3 m_LastPosition;
    Quat m_LastRotation;
    Vec3 m_Velocity;
    Vec3 m_FrameVelocity;
    std::vector<std::string> m_Zones;
};

/// Base of the living entities.
class VornCreatureOrganism : public VornCreatureEntity {
public:
    EntityClassType EntityType() const override { return EntityClassType::Organism; }
};

}  // namespace Vorn::Creatures
