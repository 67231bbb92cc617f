/*
 * Answers the geometric questions about collider shapes: bounds, ray hits, capsule sweeps,
 * separation, overlap and triangles. ForEachPiece breaks a shape into convex pieces, one for a
 * capsule or box and two triangles for each terrain cell, and the closed forms or Bullet's solver
 * handle one piece at a time. FirstHit keeps the nearest result for rays and sweeps. Callers
 * should pass a shape through IsSound first, since the other functions use sizes and the terrain
 * pointer unchecked.
 */
#include "platform/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "platform/physics/bullet_bridge.h"
#include "platform/physics/convex.h"
#include "platform/terrain/terrain_data.h"

namespace platform {
namespace {

/// Surfaces this near each other touch.
constexpr float kTouchingGap = 5e-5f;

/// Motion that closes a gap more slowly than this runs along the surface.
constexpr float kGrazingRate = 1e-4f;

// When the steps run out, SweepPiece still reports a hit at the place reached.
constexpr int kMaxSweepSteps = 32;

/// Beyond this a float no longer resolves the scene, and squares of lengths soon overflow.
constexpr float kWorldLimit = 1e9f;

using MaybeHit = std::optional<SurfacePoint>;

Bounds PieceBounds(const CapsuleShape& capsule) {
    // Caps at heights 0 and 2 with radius 0.5 give a centre at height 1 and extents of 0.5, 1.5
    // and 0.5.
    return {(capsule.Start + capsule.End) / 2, Abs(capsule.End - capsule.Start) / 2 + Vec3::One() * capsule.Radius};
}

Bounds PieceBounds(const BoxShape& box) {
    // Each turned half axis adds its absolute reach. A box with half sizes of 1, turned 45 degrees
    // about the up axis, reaches 0.71 + 0.71 = 1.41 sideways.
    const auto reach = [&](Vec3 axis) { return Abs(box.Rotation * Scale(axis, box.Extents)); };
    return {box.Center, reach(Vec3::Right()) + reach(Vec3::Up()) + reach(Vec3::Forward())};
}

Bounds PieceBounds(const GroundShape& ground) {
    return Bounds::FromMinMax(ground.Origin, ground.Origin + ground.Data->Size());
}

/// Visits the convex pieces of a shape that may lie above or below `area`.
template <class Visit>
void ForEachPiece(const AnyShape& shape, const Bounds& area, Visit visit) {
    // A capsule or box is visited whatever `area` is; only a terrain is narrowed by it.
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) return visit(*capsule);
    if (const auto* box = std::get_if<BoxShape>(&shape)) return visit(*box);

    const auto& [data, origin] = std::get<GroundShape>(shape);
    const auto [first_column, first_row] = data->CellAt(area.Min() - origin);
    const auto [last_column, last_row] = data->CellAt(area.Max() - origin);
    for (int row = first_row; row <= last_row; ++row) {
        for (int column = first_column; column <= last_column; ++column) {
            const auto corner = [&](int dx, int dz) { return origin + data->GridPoint(column + dx, row + dz); };
            // The two triangles share the diagonal between corners (0, 1) and (1, 0) and wind the
            // same way, so the fronts of a terrain face the same side. Swapping two corners would
            // turn one over.
            visit(Triangle{corner(0, 0), corner(0, 1), corner(1, 0)});
            visit(Triangle{corner(1, 0), corner(0, 1), corner(1, 1)});
        }
    }
}

/// The nearest hit that `test` finds on a piece along the way of `mover`. A terrain is walked cell by cell.
template <class Test>
MaybeHit FirstHit(const AnyShape& shape, const Bounds& mover, Vec3 direction, float max_distance, Test test) {
    MaybeHit first;
    const auto keep_nearest = [&](const auto& piece) {
        const MaybeHit hit = test(piece);
        // The limit is inclusive, which NearestHit needs to see ties.
        if (hit && hit->Distance <= (first ? first->Distance : max_distance)) first = hit;
    };
    const auto* ground = std::get_if<GroundShape>(&shape);
    if (!ground) {
        ForEachPiece(shape, mover, keep_nearest);
        return first;
    }

    Bounds reach = PieceBounds(*ground);
    // Only the mover's centre line is clipped, so the bounds grow by its extents, plus one unit to
    // spare.
    reach.Extents += mover.Extents + Vec3::One();
    const auto span = ClipRay(reach, mover.Center, direction);
    if (!span) return first;

    const Vec3 cell = ground->Data->CellSize();
    // One stride crosses about one cell on the ground: cells of 2 and a direction whose level part
    // is 0.5 long give 4. A vertical direction divides by zero and yields infinity, which the
    // diagonal of the bounds then caps.
    const double stride = std::min(std::max(cell.x, cell.z) / direction.WithY(0).Length(), reach.Size().Length());
    // Counting in double keeps small strides from being rounded away far out, where a float would
    // stop advancing. The span may begin behind the origin, hence the maximum with 0.
    for (double from = std::max(span->Enter, 0.0f); from <= std::min(span->Leave, max_distance); from += stride) {
        // The way up to `from` has been searched, so no later cell can beat this hit. One farther
        // along might still be beaten, and the walk goes on.
        if (first && first->Distance <= from) break;
        const Vec3 half_way = direction * static_cast<float>(std::min(stride, max_distance - from) / 2);
        const Vec3 middle = mover.Center + direction * static_cast<float>(from) + half_way;
        ForEachPiece(shape, {middle, mover.Extents + Abs(half_way)}, keep_nearest);
    }
    return first;
}

/// The gap to a convex piece is a convex function of the way travelled, so Newton's steps never pass the contact.
template <class Piece>
MaybeHit SweepPiece(const Piece& piece, const CapsuleShape& capsule, Vec3 direction, float max_distance,
                    StartInside start_inside) {
    SurfacePoint nearest = NearestTo(piece, capsule);
    // An overlap of up to 1e-4 is let through, so a capsule resting on a surface is not taken to
    // start inside it.
    if (start_inside == StartInside::Miss && nearest.Distance < -2 * kTouchingGap) return std::nullopt;

    float travelled = 0;
    for (int step = 0; step < kMaxSweepSteps; ++step) {
        const float closing_rate = -Dot(direction, nearest.Normal);
        // Tested before contact, so a capsule that touches a surface can slide along it or leave
        // it without a hit.
        if (closing_rate < kGrazingRate) return std::nullopt;
        if (nearest.Distance < kTouchingGap) break;
        // A gap of 2 that closes at 0.5 per unit of way allows a move of 4.
        travelled += nearest.Distance / closing_rate;
        if (travelled > max_distance + kTouchingGap) return std::nullopt;
        // Moved from the starting pose each time, so rounding does not pile up over the steps.
        nearest = NearestTo(piece, capsule.Moved(direction * travelled));
    }
    // The check above lets the way exceed the limit by a hair; clamping it keeps FirstHit from
    // rejecting the hit.
    return SurfacePoint{std::min(travelled, max_distance), nearest.Point, nearest.Normal};
}

bool BoxTouches(const BoxShape& box, btConvexShape& other, const btTransform& other_pose) {
    btBoxShape solid(ToBullet(box.Extents));
    // Bullet counts a box's margin as part of its extents and this solver sees only the core, so
    // any margin left would shrink the box.
    solid.setMargin(0);
    other.setMargin(0);
    btGjkEpaSolver2::sResults result;
    const btTransform pose = ToBullet(box.Center, box.Rotation);
    // Distance answers true for shapes that are apart, hence the negation.
    return !btGjkEpaSolver2::Distance(&solid, pose, &other, other_pose, btVector3(1, 0, 0), result);
}

bool BoxTouches(const BoxShape& box, const BoxShape& other) {
    btBoxShape solid(ToBullet(other.Extents));
    return BoxTouches(box, solid, ToBullet(other.Center, other.Rotation));
}

bool BoxTouches(const BoxShape& box, const Triangle& triangle) {
    btTriangleShape face(ToBullet(triangle.A), ToBullet(triangle.B), ToBullet(triangle.C));
    // The corners are already in world space, so the pose is the identity.
    return BoxTouches(box, face, btTransform::getIdentity());
}

bool BoxTouches(const BoxShape& box, const CapsuleShape& capsule) { return NearestTo(box, capsule).Distance <= 0; }

void AddFaces(std::vector<Triangle>& faces, const Triangle& triangle) { faces.push_back(triangle); }

void AddFaces(std::vector<Triangle>& faces, const BoxShape& box) {
    const auto half_edge = [&](int axis) {
        // The remainder wraps the axes: for axis 2, the edges u and v lie along axes 0 and 1.
        Vec3 local;
        local[axis % 3] = box.Extents[axis % 3];
        return box.Rotation * local;
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 middle = box.Center + half_edge(axis) * side;
            // Turning u along with the side keeps the winding outward on both opposite faces.
            const Vec3 u = half_edge(axis + 1) * side;
            const Vec3 v = half_edge(axis + 2);
            faces.push_back({middle - u - v, middle + u - v, middle + u + v});
            faces.push_back({middle - u - v, middle + u + v, middle - u + v});
        }
    }
}

// Stands in the capsule's enclosing box, so the faces lie outside its rounded parts. A length of 2
// and a radius of 0.5 give half sizes of 0.5, 1.5 and 0.5.
void AddFaces(std::vector<Triangle>& faces, const CapsuleShape& capsule) {
    const Vec3 axis = capsule.End - capsule.Start;
    const Vec3 extents = Vec3::Up() * (axis.Length() / 2) + Vec3::One() * capsule.Radius;
    AddFaces(faces, BoxShape{capsule.Start + axis / 2, Quat::TurnBetween(Vec3::Up(), axis), extents});
}

}  // namespace

bool IsSound(const AnyShape& shape) {
    const auto has_volume = [](Vec3 size) { return size.x > 0 && size.y > 0 && size.z > 0; };
    // Written as a negation so that a NaN radius is refused too.
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape); capsule && !(capsule->Radius > 0)) return false;
    // Must look at the raw extents, since PieceBounds takes absolute values and would hide a
    // negative size.
    if (const auto* box = std::get_if<BoxShape>(&shape); box && !has_volume(box->Extents)) return false;
    // Has to come before BoundsOf, which reads through Data.
    if (const auto* ground = std::get_if<GroundShape>(&shape); ground && !ground->Data) return false;
    const Bounds bounds = BoundsOf(shape);
    // NaN fails these comparisons and infinity exceeds the limit, so both count as unsound.
    return has_volume(bounds.Extents) && (Abs(bounds.Center) + bounds.Extents).Length() < kWorldLimit;
}

Bounds BoundsOf(const AnyShape& shape) {
    return std::visit([](const auto& solid) { return PieceBounds(solid); }, shape);
}

MaybeHit IntersectRay(const AnyShape& shape, const Ray& ray, float max_distance) {
    // RayEntry knows no limit; FirstHit applies max_distance to its answer.
    return FirstHit(shape, {ray.Origin, Vec3::Zero()}, ray.Direction, max_distance,
                    [&](const auto& piece) { return RayEntry(piece, ray); });
}

MaybeHit Sweep(const AnyShape& shape, const CapsuleShape& capsule, Vec3 direction, float max_distance,
               StartInside start_inside) {
    return FirstHit(shape, PieceBounds(capsule), direction, max_distance, [&](const auto& piece) {
        return SweepPiece(piece, capsule, direction, max_distance, start_inside);
    });
}

SurfacePoint Separation(const AnyShape& shape, const CapsuleShape& capsule) {
    SurfacePoint nearest{kInfinity, capsule.Start, Vec3::Up()};
    // On a terrain only the cells around the capsule's own bounds are measured, so the result is
    // no general distance to a far surface.
    ForEachPiece(shape, PieceBounds(capsule), [&](const auto& piece) {
        const SurfacePoint candidate = NearestTo(piece, capsule);
        if (candidate.Distance < nearest.Distance) nearest = candidate;
    });
    return nearest;
}

bool Overlap(const AnyShape& a, const AnyShape& b) {
    if (!BoundsOf(a).Intersects(BoundsOf(b))) return false;
    if (const auto* capsule = std::get_if<CapsuleShape>(&a)) return Separation(b, *capsule).Distance <= 0;
    const auto* box = std::get_if<BoxShape>(&a);
    // A terrain in first place is swapped with the other shape. Two terrains never overlap, which
    // also keeps the swap from recursing for ever.
    if (!box) return !std::holds_alternative<GroundShape>(b) && Overlap(b, a);

    bool touching = false;
    // The visit cannot stop early, but once one piece touches, the rest skip the costly test.
    ForEachPiece(b, PieceBounds(*box), [&](const auto& piece) { touching = touching || BoxTouches(*box, piece); });
    return touching;
}

std::vector<Triangle> Triangulate(const AnyShape& shape) {
    std::vector<Triangle> faces;
    // The shape's own bounds serve as the area, so a terrain is covered from end to end.
    ForEachPiece(shape, BoundsOf(shape), [&](const auto& piece) { AddFaces(faces, piece); });
    return faces;
}

}  // namespace platform
