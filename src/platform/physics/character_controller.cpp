#include "platform/physics/character_controller.h"

#include "platform/physics/collider_index.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/scene/describe.h"

namespace platform {
namespace {

constexpr int kMaxSlides = 5;
constexpr float kShortestMove = 1e-5f;
constexpr float kLongestMove = 1e5f;

/// Allowance for rounding when heights and gaps are compared.
constexpr float kCharacterSlack = 2e-3f;

/// A fall comes to rest on anything whose normal rises more than this: a slope of 80 degrees.
constexpr float kSteepestFooting = 0.17f;

/// The steepest descent that the ground is followed on, as drop per length.
constexpr float kSteepestDescent = 2;

struct CharacterContact {
    Ref<Collider> Other;
    SurfacePoint At;
    Vec3 Direction;
};

/// A move in the making. It is a value, so that a way round an obstacle can be tried on a copy.
class CharacterMove {
public:
    /// `capsule` includes the skin.
    CharacterMove(const CharacterController& controller, const CapsuleShape& capsule, std::span<Collider* const> nearby)
        : m_Capsule(capsule),
          m_Nearby(nearby),
          m_StepOffset(controller.StepOffset),
          m_WalkableRise(std::cos(Clamp(controller.SlopeLimit, 0, 89) * kDegToRad) - 1e-4f) {}

    /// Backs out of scenery. What moves by itself is left out, or a crowd could shove a character through a wall.
    void LeaveScenery() {
        for (const Collider* other : m_Nearby) {
            if (ColliderIndex::HasMoved(*other)) continue;
            const SurfacePoint nearest = Separation(ColliderIndex::ShapeOf(*other), Capsule());
            if (nearest.Distance < -kCharacterSlack) Advance(nearest.Normal * -nearest.Distance);
        }
    }

    void Rise(float height) {
        if (const auto contact = Advance(Vec3::Up() * height)) Record(*contact, Flags.Above);
    }

    void Walk(Vec3 motion, bool may_step) {
        CharacterMove over_step = *this;
        Slide(motion);
        if (!Flags.Sides || !may_step || !(m_StepOffset > 0) || !over_step.Step(motion)) return;
        if (Dot(over_step.Offset - Offset, motion.Normalized()) > kShortestMove) *this = over_step;
    }

    void Fall(float depth) {
        Vec3 motion = Vec3::Down() * depth;
        for (int slide = 0; slide < kMaxSlides; ++slide) {
            const auto contact = Advance(motion);
            if (!contact) return;
            if (contact->At.Normal.y > kSteepestFooting || IsGround(*contact)) return Record(*contact, Flags.Below);
            Record(*contact, Flags.Sides);
            motion = ProjectOnPlane(motion - contact->Direction * contact->At.Distance, contact->At.Normal);
        }
        // Wedged between steep faces.
        Flags.Below = true;
    }

    /// Drops onto ground that lies within `depth`, and otherwise stays.
    void Settle(float depth) {
        CharacterMove lowered = *this;
        const auto contact = lowered.Advance(Vec3::Down() * (depth + kCharacterSlack));
        if (!contact || !IsGround(*contact)) return;
        Offset = lowered.Offset;
        Record(*contact, Flags.Below);
    }

    Vec3 Offset;
    CollisionFlags Flags;
    std::vector<CharacterContact> Contacts;

private:
    CapsuleShape Capsule() const { return m_Capsule.Moved(Offset); }
    float Feet() const { return Capsule().Start.y - m_Capsule.Radius; }

    /// Goes straight on until something is in the way.
    std::optional<CharacterContact> Advance(Vec3 motion) {
        float distance = motion.Length();
        if (distance < kShortestMove) return std::nullopt;
        const Vec3 direction = motion / distance;

        std::optional<CharacterContact> first;
        for (Collider* other : m_Nearby) {
            const auto at =
                Sweep(ColliderIndex::ShapeOf(*other), Capsule(), direction, distance, StartInside::BlockIfApproaching);
            if (!at || (first && at->Distance >= distance)) continue;
            first = {other, *at, direction};
            distance = at->Distance;
        }
        Offset += first ? direction * distance : motion;
        return first;
    }

    /// Follows walkable slopes without turning, and takes everything else for an upright wall.
    void Slide(Vec3 wish) {
        Vec3 motion = wish;
        for (int slide = 0; slide < kMaxSlides; ++slide) {
            const auto contact = Advance(motion);
            if (!contact) return;
            const Vec3 normal = contact->At.Normal;
            motion = (motion - contact->Direction * contact->At.Distance).WithY(0);
            if (normal.y >= m_WalkableRise) {
                Record(*contact, Flags.Below);
                motion.y = -Dot(motion, normal) / normal.y;
            } else {
                Record(*contact, Flags.Sides);
                motion = ProjectOnPlane(motion, normal.WithY(0));
            }
            if (Dot(motion, wish) <= 0) return;
        }
    }

    /// Up, across and down again; true if that ends on ground no higher than a step.
    bool Step(Vec3 motion) {
        const float feet = Feet();
        Advance(Vec3::Up() * (m_StepOffset + kCharacterSlack));
        Slide(motion);
        const auto contact = Advance(Vec3::Down() * (Feet() - feet));
        if (!contact) return true;
        Record(*contact, Flags.Below);
        return IsGround(*contact) && contact->At.Point.y <= feet + m_StepOffset + kCharacterSlack;
    }

    /// On an edge the contact's normal tells nothing about the ground, so the surface just beyond is looked at.
    bool IsGround(const CharacterContact& contact) const {
        constexpr float kBeyond = 0.01f;
        if (contact.At.Normal.y >= m_WalkableRise) return true;
        const Vec3 above = contact.At.Point + (Vec3::Up() * 2 - contact.At.Normal.WithY(0).Normalized()) * kBeyond;
        const auto surface = IntersectRay(ColliderIndex::ShapeOf(*contact.Other), {above, Vec3::Down()}, 4 * kBeyond);
        return surface && surface->Normal.y >= m_WalkableRise;
    }

    void Record(const CharacterContact& contact, bool& flag) {
        flag = true;
        const auto is_same = [&](const CharacterContact& each) { return each.Other == contact.Other; };
        if (std::ranges::none_of(Contacts, is_same)) Contacts.push_back(contact);
    }

    CapsuleShape m_Capsule;
    std::span<Collider* const> m_Nearby;
    float m_StepOffset;
    float m_WalkableRise;  ///< The least y of the normal of a slope that can be climbed.
};

ColliderList ObstaclesAround(const CharacterController& controller, const CapsuleShape& capsule, Vec3 motion) {
    Bounds area = BoundsOf(capsule);
    area.Extents += Vec3::One() * (motion.Length() + capsule.Radius);
    area.Extents.y += std::abs(controller.StepOffset) + motion.Length() * kSteepestDescent;

    Physics& physics = Engine::State<Physics>();
    const LayerMask layers = physics.LayersTouching(controller.Object().Layer());
    return physics.Colliders().Collect(area, [&](const Collider& other) {
        return !other.IsTrigger() && layers.Contains(other.Object().Layer()) &&
               !other.Object().IsWithin(controller.Object());
    });
}

void RaiseControllerHits(const SceneObject& object, const std::vector<CharacterContact>& contacts) {
    for (const auto& [other, at, direction] : contacts) {
        if (!other) continue;
        const ControllerHit hit{*other, at.Point, at.Normal, direction, at.Distance};
        object.ForEachComponent([&](Component& receiver) {
            if (!hit.Other.IsExpired()) receiver.OnControllerHit(hit);
        });
    }
}

}  // namespace

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Extends<CapsuleCollider>();
    type.Fields(FIELD(SlopeLimit), EXTENT_FIELD(StepOffset), EXTENT_FIELD(SkinWidth));
}

CollisionFlags CharacterController::Move(Vec3 motion) {
    CapsuleShape capsule = std::get<CapsuleShape>(WorldShape());
    if (SkinWidth > 0 && capsule.Radius > 0) capsule.Radius += SkinWidth;
    if (!IsActiveAndEnabled() || !(motion.Length() < kLongestMove) || !IsSound(capsule)) return {};

    const ColliderList nearby = ObstaclesAround(*this, capsule, motion);
    CharacterMove move(*this, capsule, nearby);
    move.LeaveScenery();
    const Vec3 start = move.Offset;
    const Vec3 across = motion.WithY(0);
    const bool rises = motion.y > 0;
    if (rises) move.Rise(motion.y);
    move.Walk(across, !rises);
    if (!rises) move.Fall(-motion.y);
    if (!rises && IsGrounded() && !move.Flags.Below) move.Settle(across.Length() * kSteepestDescent);

    m_Flags = move.Flags;
    m_Velocity = FrameTime() > 0 ? (move.Offset - start) / FrameTime() : Vec3::Zero();
    GetTransform().SetPosition(GetTransform().Position() + move.Offset);
    RaiseControllerHits(Object(), move.Contacts);
    return move.Flags;
}

bool CharacterController::SimpleMove(Vec3 velocity) {
    if (!IsActiveAndEnabled() || !IsFinite(velocity)) return IsGrounded();
    m_FallSpeed = (IsGrounded() ? 0 : m_FallSpeed) + Gravity().y * FrameTime();
    return Move(velocity.WithY(m_FallSpeed) * FrameTime()).Below;
}

AnyShape CharacterController::WorldShape() const {
    const Vec3 scale = Abs(GetTransform().WorldScale());
    const float radius = Radius() * std::max(scale.x, scale.z);
    const Vec3 to_cap = Vec3::Up() * std::max(Height() * scale.y / 2 - radius, 0.0f);
    const Vec3 center = GetTransform().TransformPoint(Center());
    return CapsuleShape{center - to_cap, center + to_cap, radius};
}

}  // namespace platform
