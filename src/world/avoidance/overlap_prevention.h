#pragma once

#include "framework/objects/settings_objects.h"
#include "platform/physics/queries.h"

namespace Vorn::World::inline Objects {

/// Keeps a creature's body from sinking into others, by redoing its last move when that ended in a contact.
class OverlapPreventionObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<OverlapPreventionObject>& type);

    OverlapPreventionObject() = default;
    explicit OverlapPreventionObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit OverlapPreventionObject(const OverlapPreventionObject* source) { Copy(source); }

    OverlapType OverlapPreventionType = OverlapType::NONE;
    bool UseAvoiding = false;  ///< A contact in front turns the creature aside instead of stopping it.
    Vec3 Size = Vec3::One();   ///< Of the box.
    Vec3 Center;               ///< Local; also the first end of the capsule.
    Vec3 End;                  ///< Local; the second end of the capsule.
    float Radius = 2;
    float OverlapRadiusMaximum = 25;
    float AvoidSpeedMultiplier = 0.5f;
    float AvoidSpeedMultiplierMaximum = 2;
    float EscapeSpeedMultiplier = 1.5f;
    float EscapeSpeedMultiplierMaximum = 2;
    float AngularSpeed = 10;  ///< The share of the remaining turn that is made per second.
    float AngularSpeedMaximum = 50;

    // Both forget the last pose.
    void Init(VornWorldBehaviour* component) override;
    void Reset() override { m_LastTransformForward = Vec3::Zero(); }
    using VornOwnerObject::Copy;
    void Copy(const OverlapPreventionObject* source);

    /// To be called after every move. Writes the transform and gives its position. `Enabled` is the caller's to test.
    Vec3 Update(Transform* transform, platform::LayerMask mask, float speed, bool allow);
    /// Pushes a position clear of every collider within `range` of it.
    static Vec3 CheckPosition(Vec3 position, float range, platform::LayerMask mask);

    /// The last update held the creature back or pushed it out.
    bool IsStopped() const { return m_IsStopped; }
    bool MoveRequired() const { return m_MoveRequired; }

private:
    /// The move that replaces the creature's own, as the contacts handled so far leave it.
    struct Correction {
        Vec3 Position;
        Quat Rotation;
        float Speed;
        float Turn = 0;  ///< Degrees away from the contact.
    };

    platform::ColliderList FindOverlaps(const Transform& transform, platform::LayerMask mask) const;
    void HandleContact(const Transform& transform, const platform::Collider& other, Correction& move);
    void Head(Correction& move, Vec3 direction, float speed_multiplier) const;
    void Halt(Correction& move, Vec3 position);
    Vec3 PushedOut(Vec3 position, Vec3 contact) const;
    void RememberPose(const Transform& transform);

    Vec3 m_LastTransformPosition;
    Quat m_LastTransformRotation;
    Vec3 m_LastTransformForward;  ///< Zero until a pose has been remembered.
    Ref<Transform> m_Transform;   ///< Only held; an update works on the transform it is given.
    bool m_MoveRequired = false;  ///< Never set: an update makes the move itself.
    bool m_IsStopped = false;
};

}  // namespace Vorn::World::inline Objects
