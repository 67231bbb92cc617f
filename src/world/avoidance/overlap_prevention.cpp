/*
 * Corrects a creature's pose after a move has brought its body into other colliders. Update keeps
 * the pose from the end of its previous call, and a contact makes it rebuild the frame's move from
 * there instead of adjusting the new pose. HandleContact folds the overlapping colliders one by
 * one into a single Correction, through Head to go on in another direction or Halt to hold the
 * body, so their order matters. The transform is written after the last contact. CheckPosition
 * stands apart and uses none of this state.
 */
#include "world/avoidance/overlap_prevention.h"

#include "framework/tools/math_tools.h"
#include "framework/tools/position_tools.h"
#include "framework/tools/system_tools.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

namespace {

// Degrees from the forward axis to either side, so contacts in the rear 90 degrees count as
// behind.
constexpr float kContactBehindAngle = 135;

// A contact point that is too near gives no direction, so the next best point stands in for it.
constexpr float kNearestBoundsContact = 0.05f;
constexpr float kNearestSurfaceContact = 0.01f;

// Looks for the contact from where the body stands, but judges its nearness from the corrected
// position, which earlier contacts may have shifted. A bounds point 0.03 away is replaced by the
// surface point; if that is only 0.005 away, the other object's own position is used.
Vec3 OverlapContactPoint(const platform::Collider& other, Vec3 body, Vec3 corrected) {
    Vec3 contact = other.ClosestPointOnBounds(body);
    if (Distance(contact, corrected) < kNearestBoundsContact)
        contact = SystemTools::ClosestPointOnSurface(&other, body);
    return Distance(contact, corrected) < kNearestSurfaceContact ? other.GetTransform().Position() : contact;
}

}  // namespace

void OverlapPreventionObject::Describe(platform::Type<OverlapPreventionObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(OverlapPreventionType), FIELD(UseAvoiding), FIELD(Size), FIELD(Center), FIELD(End), FIELD(Radius),
                FIELD(OverlapRadiusMaximum), FIELD(AvoidSpeedMultiplier), FIELD(AvoidSpeedMultiplierMaximum),
                FIELD(EscapeSpeedMultiplier), FIELD(EscapeSpeedMultiplierMaximum), FIELD(AngularSpeed),
                FIELD(AngularSpeedMaximum), FIELD(m_Transform));
}

void OverlapPreventionObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    // Without this the next contact would send the creature back to a pose from before the
    // initialisation.
    Reset();
}

// The remembered pose and the stop flag are not copied, as they belong to the creature and not to
// its settings.
void OverlapPreventionObject::Copy(const OverlapPreventionObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    OverlapPreventionType = source->OverlapPreventionType;
    UseAvoiding = source->UseAvoiding;
    Size = source->Size;
    Center = source->Center;
    End = source->End;
    Radius = source->Radius;
    OverlapRadiusMaximum = source->OverlapRadiusMaximum;
    AvoidSpeedMultiplier = source->AvoidSpeedMultiplier;
    AvoidSpeedMultiplierMaximum = source->AvoidSpeedMultiplierMaximum;
    EscapeSpeedMultiplier = source->EscapeSpeedMultiplier;
    EscapeSpeedMultiplierMaximum = source->EscapeSpeedMultiplierMaximum;
    AngularSpeed = source->AngularSpeed;
    AngularSpeedMaximum = source->AngularSpeedMaximum;
}

Vec3 OverlapPreventionObject::Update(Transform* transform, platform::LayerMask mask, float speed, bool allow) {
    if (!transform) return Vec3::Zero();
    // On the first call after a reset the present pose counts as the last one, so a contact is
    // corrected from where the creature stands.
    if (m_LastTransformForward == Vec3::Zero()) RememberPose(*transform);
    m_IsStopped = false;

    // Starts as the creature's own pose, so without a contact neither write below takes place.
    Correction move{transform->Position(), transform->Rotation(), speed};
    if (allow) {
        for (const platform::Collider* other : FindOverlaps(*transform, mask)) {
            // The creature's own colliders lie in the tested volume too and must not push it.
            if (!other->Object().IsWithin(transform->Object())) HandleContact(*transform, *other, move);
        }
    }
    if (move.Position != transform->Position()) transform->SetPosition(move.Position);
    if (move.Rotation != transform->Rotation()) transform->SetRotation(move.Rotation);
    // Done even when corrections are not allowed; otherwise the first contact after they are
    // allowed again would throw the creature back to an old place.
    RememberPose(*transform);
    return move.Position;
}

// The colliders are gathered once, around the given position, while each push starts where the
// previous one ended. With a range of 3 and a contact 1 unit away, the position moves 4 units off
// and ends 5 from that contact.
Vec3 OverlapPreventionObject::CheckPosition(Vec3 position, float range, platform::LayerMask mask) {
    for (const platform::Collider* other : platform::OverlapSphere(position, range, mask)) {
        Vec3 contact = other->ClosestPointOnBounds(position);
        // A contact equal to the position gives no direction to push in, hence the two fallbacks.
        if (contact == position) contact = SystemTools::ClosestPointOnSurface(other, position);
        if (contact == position) contact = other->GetTransform().Position();
        position += (position - contact).Normalized() * (Distance(position, contact) + range);
    }
    return position;
}

platform::ColliderList OverlapPreventionObject::FindOverlaps(const Transform& transform,
                                                             platform::LayerMask mask) const {
    const Vec3 center = transform.TransformPoint(Center);
    switch (OverlapPreventionType) {
        case OverlapType::SPHERE: return platform::OverlapSphere(center, Radius, mask);
        // Size holds full edge lengths, while the query takes half of them.
        case OverlapType::BOX: return platform::OverlapBox(center, Size / 2, transform.Rotation(), mask);
        case OverlapType::CAPSULE: return platform::OverlapCapsule(center, transform.TransformPoint(End), Radius, mask);
        // Without a shape there are no contacts, and Update leaves the pose alone.
        default: return {};
    }
}

void OverlapPreventionObject::HandleContact(const Transform& transform, const platform::Collider& other,
                                            Correction& move) {
    const Vec3 contact = OverlapContactPoint(other, transform.Position(), move.Position);
    Vec3 direction = PositionTools::OverGroundHeading(transform.Position(), contact).Normalized();
    // A contact straight above or below has no heading over the ground and is treated as one dead
    // ahead.
    if (direction == Vec3::Zero()) direction = transform.Forward();
    const float angle = MathTools::SignedVectorAngle(transform.Forward(), direction);

    if (std::abs(angle) > kContactBehindAngle) {
        // A contact behind is escaped by going on forward, unless an earlier contact in this
        // update has already turned the creature aside; then it is held instead.
        if (move.Turn == 0) {
            Head(move, m_LastTransformForward, EscapeSpeedMultiplier);
        } else {
            Halt(move, PushedOut(move.Position, contact));
        }
    } else if (UseAvoiding) {
        // Turns to the side away from the contact. The first contact gives 90 degrees, at right
        // angles to the contact's direction; a second doubles it to 180, straight away from that
        // contact.
        const float first_turn = angle < 0 ? 90.0f : -90.0f;
        move.Turn = move.Turn == 0 ? first_turn : 2 * move.Turn;
        Head(move, Quat::AngleAxis(move.Turn, transform.Up()) * direction, AvoidSpeedMultiplier);
    } else {
        // A moving creature just loses its step. One that stands still was reached by the other
        // body, so going back would not part them and it is pushed out.
        Halt(move, move.Speed != 0 ? m_LastTransformPosition : PushedOut(move.Position, contact));
    }
}

// Starts from the last pose, so the result replaces the frame's move and any earlier correction.
// At speed 4, multiplier 0.5 and a frame of 0.02 seconds the step is 0.04 units; an AngularSpeed
// of 10 makes 0.2 of the turn.
void OverlapPreventionObject::Head(Correction& move, Vec3 direction, float speed_multiplier) const {
    const float seconds = platform::FrameTime();
    move.Rotation = Slerp(m_LastTransformRotation, Quat::LookRotation(direction), AngularSpeed * seconds);
    move.Position = m_LastTransformPosition + direction.Normalized() * move.Speed * speed_multiplier * seconds;
}

void OverlapPreventionObject::Halt(Correction& move, Vec3 position) {
    move.Position = position;
    move.Rotation = m_LastTransformRotation;
    m_IsStopped = true;
}

// Shifts the last position along the line to the contact until the body radius fits. With a radius
// of 2 and a contact 1.5 units away, the shift is 0.5 units away from it.
Vec3 OverlapPreventionObject::PushedOut(Vec3 position, Vec3 contact) const {
    // A box counts with its whole diagonal, about 1.73 for the default size.
    const float body_radius = OverlapPreventionType == OverlapType::BOX ? Size.Length() : Radius;
    const Vec3 to_contact = contact - position;
    return m_LastTransformPosition + to_contact - to_contact.Normalized() * body_radius;
}

void OverlapPreventionObject::RememberPose(const Transform& transform) {
    m_LastTransformPosition = transform.Position();
    m_LastTransformRotation = transform.Rotation();
    m_LastTransformForward = transform.Forward();
}

}  // namespace Vorn::World::inline Objects
