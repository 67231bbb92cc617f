/*
 * Mirrors colliders and rigid bodies into Bullet's world and carries the outcome back. A
 * `BodyPart` restates one collider in a chosen frame, and both kinds of object compare new parts
 * with the kept ones to decide whether the present Bullet body will do. `Load` goes before a step,
 * because it makes the `m_Body` that the other methods of a simulated body use, and `Store` goes
 * after it. `Store` also remembers the pose it leaves behind, by which the next `Load` recognises
 * a transform that was moved from outside.
 */
#include "platform/physics/simulated_body.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

#include "platform/physics/bullet_bridge.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/terrain/terrain_data.h"

namespace platform {
namespace {

constexpr float kPartTolerance = 1e-3f;
constexpr float kReachMargin = 0.1f;
constexpr float kTopSpeed = 500;
constexpr float kTopSpin = 25;        ///< Radians per second.
constexpr float kSleepSpeed = 0.25f;  ///< Above what one step of falling gives, so a flickering contact is no matter.
constexpr float kSleepSpin = 0.5f;
constexpr float kRollingFriction = 0.02f;
constexpr int kMaxSlices = 16;

/// 1 for each axis whose bit, counting from `x_bit`, is not set.
Vec3 FreeAxes(int constraints, int x_bit) {
    // The shift binds before the `&`, so axes 0, 1 and 2 test `x_bit` and the two bits above it.
    const auto freedom = [&](int axis) { return constraints & x_bit << axis ? 0.0f : 1.0f; };
    return {freedom(0), freedom(1), freedom(2)};
}

/// Clamps a setting into 0..max; NaN gives 0.
float UsableShare(float value, float max = 1) { return value > 0 ? std::min(value, max) : 0; }

}  // namespace

float HalfWidth(const AnyShape& solid) {
    if (const auto* box = std::get_if<BoxShape>(&solid))
        return std::min({box->Extents.x, box->Extents.y, box->Extents.z});
    if (const auto* capsule = std::get_if<CapsuleShape>(&solid)) return capsule->Radius;
    return 0;
}

BodyPart::BodyPart(Collider& collider, Vec3 origin, Quat rotation) : Source(&collider), Solid(collider.WorldShape()) {
    // Bullet places a shape by its middle, a height field included, hence the centre of the bounds
    // and not a corner or an end.
    const Quat to_frame = rotation.Inverse();
    Position = to_frame * (BoundsOf(Solid).Center - origin);
    if (const auto* box = std::get_if<BoxShape>(&Solid)) {
        Rotation = to_frame * box->Rotation;
        Size = box->Extents;
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&Solid)) {
        const Vec3 axis = to_frame * (capsule->End - capsule->Start);
        // A capsule looks the same either way round, so an axis such as (0, -2, 0) is flipped to
        // (0, 2, 0). That avoids a half turn, which has no single axis to turn about.
        Rotation = Quat::TurnBetween(Vec3::Up(), axis * Sign(axis.x + axis.y + axis.z));
        Size = {capsule->Radius, axis.Length(), 0};
    } else {
        const TerrainData& data = *std::get<GroundShape>(Solid).Data;
        Size = data.Size();
        // Bullet reads the heights through this pointer and keeps no copy, so the terrain's data
        // has to outlive the shape.
        Heights = &data.Heights().At(0, 0);
        HeightResolution = data.HeightResolution();
    }
}

// Heights are compared by address: the samples are read in place, so it is another array or
// resolution that calls for a new shape.
bool BodyPart::HasFormOf(const BodyPart& other) const {
    return Source == other.Source && Distance(Size, other.Size) < kPartTolerance && Heights == other.Heights &&
           HeightResolution == other.HeightResolution;
}

bool BodyPart::HasPoseOf(const BodyPart& other) const {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // allows a turn of about 0.16 degrees.
    return Distance(Position, other.Position) < kPartTolerance && std::abs(Dot(Rotation, other.Rotation)) > 0.999999f;
}

std::unique_ptr<btCollisionShape> BodyPart::MakeShape() const {
    if (std::holds_alternative<BoxShape>(Solid)) return std::make_unique<btBoxShape>(ToBullet(Size));
    if (!Heights && Size.y == 0) return std::make_unique<btSphereShape>(Size.x);
    // Bullet's capsule stands along y, which is why `Rotation` is measured from up, and its height
    // leaves out the round ends.
    if (!Heights) return std::make_unique<btCapsuleShape>(Size.x, Size.y);

    auto ground =
        std::make_unique<btHeightfieldTerrainShape>(HeightResolution, HeightResolution, Heights, 0.0f, 1.0f, 1, false);
    const auto cells = static_cast<float>(HeightResolution - 1);
    // Samples lie one unit apart and run from 0 to 1 until scaled. With 33 samples there are 32
    // cells, so a terrain 64 wide gets cells of 2.
    ground->setLocalScaling({Size.x / cells, Size.y, Size.z / cells});
    return ground;
}

const SimulatedObject& SimulatedObject::Of(const btCollisionObject& object) {
    return *static_cast<const SimulatedObject*>(object.getUserPointer());
}

// An obstacle has one part, yet Bullet may report -1 or a terrain's triangle number for it;
// clamping leads these to part 0.
Collider* SimulatedObject::ColliderAt(int child) const {
    return m_Parts.empty() ? nullptr : m_Parts[Clamp(child, 0, static_cast<int>(m_Parts.size()) - 1)].Source.Get();
}

void SimulatedObject::Enter(std::unique_ptr<btCollisionShape> shape, float mass, const btTransform& pose, int layer) {
    // The old body refers to the old shape, so it has to go before `m_Shape` is replaced.
    Leave();
    m_Shape = std::move(shape);
    btVector3 inertia(mass, mass, mass);
    // An empty compound has no extent to derive an inertia from and keeps the mass on each axis.
    // Mass 0 makes the body static.
    if (mass > 0 && !m_Parts.empty()) m_Shape->calculateLocalInertia(mass, inertia);

    btRigidBody::btRigidBodyConstructionInfo setup(mass, nullptr, m_Shape.get(), inertia);
    setup.m_startWorldTransform = pose;
    // Bullet multiplies the two sides' values, so these leave it to the other side.
    setup.m_friction = 1;
    setup.m_restitution = 1;
    m_Body = std::make_unique<btRigidBody>(setup);
    m_Body->setUserPointer(this);
    // Has to be set before the body is added, since adding would otherwise give it the world's
    // gravity; `LoadMotion` sets its own.
    m_Body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    m_World.addRigidBody(m_Body.get(), LayerBit(layer), Engine::State<Physics>().LayersTouching(layer));
}

void SimulatedObject::Leave() {
    if (m_Body) m_World.removeRigidBody(m_Body.get());
    m_Body.reset();
}

bool SimulatedObject::HasChangedLayer(int layer) const {
    const btBroadphaseProxy& proxy = *m_Body->getBroadphaseHandle();
    return proxy.m_collisionFilterGroup != LayerBit(layer) ||
           proxy.m_collisionFilterMask != Engine::State<Physics>().LayersTouching(layer);
}

bool Obstacle::Follow(Collider& collider) {
    const BodyPart part(collider, Vec3::Zero(), Quat());
    const int layer = collider.Object().Layer();
    // `m_Body` is tested first because before the first `Enter` there is neither a part to compare
    // with nor a proxy to ask.
    const bool keeps_form = m_Body && part.HasFormOf(m_Parts[0]) && !HasChangedLayer(layer);
    if (keeps_form && part.HasPoseOf(m_Parts[0])) return false;

    // The kept part is replaced only when a change is reported, so tiny movements add up until
    // they pass the tolerance.
    m_Parts = {part};
    const btTransform pose = ToBullet(part.Position, part.Rotation);
    if (keeps_form) {
        m_Body->setWorldTransform(pose);
    } else {
        Enter(part.MakeShape(), 0, pose, layer);
    }
    return true;
}

void SimulatedBody::Load(Vec3 gravity, float step) {
    LoadForm();
    const Transform& transform = m_Owner.GetTransform();
    // Compared exactly with what `Store` left. Resetting the pose at each step would also wake the
    // body each time and never let it rest.
    if (!Identical(transform.Position(), m_StoredPosition) || !Identical(transform.Rotation(), m_StoredRotation)) {
        m_Body->setCenterOfMassTransform(OwnerPose());
        m_Body->activate();
    }
    m_Body->setFriction(UsableShare(m_Owner.Friction, 10));
    m_Body->setRestitution(UsableShare(m_Owner.Bounciness));
    LoadMotion(gravity, step);
}

void SimulatedBody::LoadForm() {
    const Vec3 center = m_Owner.CenterOfMass();
    const Quat rotation = m_Owner.GetTransform().Rotation();
    // Expressed along the transform's own axes, so moving or turning the whole object does not
    // count as a change of form.
    const Vec3 center_offset = rotation.Inverse() * (center - m_Owner.GetTransform().Position());
    const int layer = m_Owner.Object().Layer();
    std::vector<BodyPart> parts;
    for (Collider* collider : m_Owner.SolidColliders()) parts.emplace_back(*collider, center, rotation);

    const auto is_same = [](const BodyPart& a, const BodyPart& b) { return a.HasFormOf(b) && a.HasPoseOf(b); };
    if (m_Body && m_Mass == m_Owner.UsableMass() && Distance(center_offset, m_CenterOffset) < kPartTolerance &&
        std::ranges::equal(parts, m_Parts, is_same) && !HasChangedLayer(layer)) {
        return;
    }

    // The compound holds plain pointers to the children, so the body leaves the world before
    // `m_Children` is cleared.
    Leave();
    m_Mass = m_Owner.UsableMass();
    m_CenterOffset = center_offset;
    m_Parts = std::move(parts);
    // Without parts this stays infinite, and `SlicesFor` then answers 1.
    m_HalfWidth = kInfinity;
    for (const BodyPart& part : m_Parts) m_HalfWidth = std::min(m_HalfWidth, HalfWidth(part.Solid));
    m_Children.clear();
    auto compound = std::make_unique<btCompoundShape>(false);
    for (const BodyPart& part : m_Parts) {
        compound->addChildShape(ToBullet(part.Position, part.Rotation),
                                m_Children.emplace_back(part.MakeShape()).get());
    }
    Enter(std::move(compound), m_Mass, OwnerPose(), layer);
    m_Body->setSleepingThresholds(kSleepSpeed, kSleepSpin);
    m_Body->setRollingFriction(kRollingFriction);
    m_Body->setSpinningFriction(kRollingFriction);
}

void SimulatedBody::LoadMotion(Vec3 gravity, float step) {
    const Vec3 free_moves = FreeAxes(m_Owner.Constraints, kFreezePositionX);
    const Vec3 free_turns = FreeAxes(m_Owner.Constraints, kFreezeRotationX);
    const Vec3 pull = m_Owner.UseGravity && IsFinite(gravity) ? Scale(gravity, free_moves) : Vec3::Zero();
    // Torque through the inverse inertia, in world axes, gives the angular acceleration.
    const Vec3 twist = FromBullet(m_Body->getInvInertiaTensorWorld() * ToBullet(m_Owner.m_Torque));

    // Drag takes a share of the speed: 2 over a step of 0.02 leaves 96 percent, and a product of 1
    // or more stops the body. A result that is not finite becomes zero, so it cannot spread
    // through the solver.
    const auto settle = [step](Vec3 velocity, Vec3 free_axes, float drag, float limit) {
        const Vec3 result = ClampLength(Scale(velocity, free_axes) * (1 - UsableShare(drag * step)), limit);
        return IsFinite(result) ? result : Vec3::Zero();
    };
    const Vec3 velocity =
        settle(m_Owner.m_Velocity + m_Owner.m_Force * (step / m_Mass), free_moves, m_Owner.Drag, kTopSpeed);
    const Vec3 spin = settle(m_Owner.m_AngularVelocity + twist * step, free_turns, m_Owner.AngularDrag, kTopSpin);

    // Has to be worked out before the setters below overwrite the values that Bullet still holds
    // from the last step.
    const bool is_stirred = m_Owner.m_Force != Vec3::Zero() || m_Owner.m_Torque != Vec3::Zero() ||
                            m_Owner.m_Velocity != FromBullet(m_Body->getLinearVelocity()) ||
                            m_Owner.m_AngularVelocity != FromBullet(m_Body->getAngularVelocity()) ||
                            pull != FromBullet(m_Body->getGravity());
    // A weightless body has nothing to come to rest on: however slowly it drifts, it keeps going.
    if (is_stirred || (pull == Vec3::Zero() && (velocity != Vec3::Zero() || spin != Vec3::Zero()))) m_Body->activate();

    // The factors keep contacts, too, from pushing the body along or around a frozen axis.
    m_Body->setLinearFactor(ToBullet(free_moves));
    m_Body->setAngularFactor(ToBullet(free_turns));
    // Bullet adds this during the step, so `velocity` does not contain it.
    m_Body->setGravity(ToBullet(pull));
    m_Body->setLinearVelocity(ToBullet(velocity));
    m_Body->setAngularVelocity(ToBullet(spin));
    m_VelocityBeforeStep = velocity;
}

void SimulatedBody::Store() {
    m_Owner.Halt();
    m_Owner.SetVelocity(FromBullet(m_Body->getLinearVelocity()));
    m_Owner.SetAngularVelocity(FromBullet(m_Body->getAngularVelocity()));

    Transform& transform = m_Owner.GetTransform();
    // A sleeping or wholly frozen body leaves the transform alone, so rounding cannot make it
    // creep.
    if (m_Body->isActive() && (m_Owner.Constraints & kFreezeAll) != kFreezeAll) {
        const Quat rotation = FromBullet(m_Body->getOrientation());
        // The reverse of `OwnerPose`: from the centre of mass back to the transform's origin.
        transform.SetPose(FromBullet(m_Body->getCenterOfMassPosition()) - rotation * m_CenterOffset, rotation);
    }
    // Read back from the transform, not from Bullet, because `Load` compares exactly and a rounded
    // difference would pass for a move.
    m_StoredPosition = transform.Position();
    m_StoredRotation = transform.Rotation();
}

bool SimulatedBody::Touches(int layer) const {
    return (m_Body->getBroadphaseHandle()->m_collisionFilterMask & LayerBit(layer)) != 0;
}

Bounds SimulatedBody::Reach(float step) const {
    btVector3 center;
    float radius = 0;
    m_Shape->getBoundingSphere(center, radius);
    // A radius of 1 at speed 10 over a step of 0.02 gives 1 + 0.2 + 0.1 = 1.3 to each side.
    const float reach = radius + m_VelocityBeforeStep.Length() * step + kReachMargin;
    return {FromBullet(m_Body->getWorldTransform() * center), Vec3::One() * reach};
}

int SimulatedBody::SlicesFor(float step, float neighbour_speed, float neighbour_half_width) const {
    // Neither centre may pass the other's middle within a slice, or the contact pushes them out on the far side.
    const float closing = (m_VelocityBeforeStep.Length() + neighbour_speed) * step;
    const float room = m_HalfWidth + neighbour_half_width;
    if (closing <= room) return 1;
    // Closing 1.0 on a room of 0.3 takes 4 slices. Multiplying in the test keeps a room of 0 from
    // being divided by; it gets the maximum.
    return closing < room * kMaxSlices ? CeilToInt(closing / room) : kMaxSlices;
}

void SimulatedBody::NoteNeighbours(std::vector<int> neighbours, bool any_moved) {
    // Without this a sleeping body would hang in the air once its support is gone. The ids are
    // compared in order, so the same neighbours have to come in the same order.
    if (any_moved || neighbours != m_Neighbours) m_Body->activate();
    m_Neighbours = std::move(neighbours);
}

btTransform SimulatedBody::OwnerPose() const {
    const Transform& transform = m_Owner.GetTransform();
    return ToBullet(transform.Position() + transform.TransformDirection(m_CenterOffset), transform.Rotation());
}

}  // namespace platform
