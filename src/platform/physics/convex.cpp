/*
 * Finds where a ray enters a capsule, box or triangle, and how far a capsule probe is from each of
 * them. The ray overloads work out a distance along the ray and leave it to `EntryAt` to accept or
 * refuse it. The `NearestTo` overloads reduce the probe to its axis, look for the closest pair of
 * points and take off the radius, so a negative distance is the depth of an overlap. Boxes are
 * solved unrotated around zero, and the answer is turned back into world space.
 */
#include "platform/physics/convex.h"

#include <algorithm>

namespace platform {
namespace {

/// A ray that starts no deeper than this under a surface still hits it.
constexpr float kSurfaceSlack = 2e-5f;

/// A point of a piece and a point of the probe's axis.
struct PointPair {
    Vec3 OnPiece;
    Vec3 OnProbe;

    float GapSquared() const { return (OnProbe - OnPiece).LengthSquared(); }
};

void KeepCloser(PointPair& best, const PointPair& candidate) {
    if (candidate.GapSquared() < best.GapSquared()) best = candidate;
}

Vec3 NearestOnSegment(Vec3 start, Vec3 end, Vec3 point) {
    const Vec3 along = end - start;
    const float length_squared = along.LengthSquared();
    // A segment without length, such as the axis of a sphere, answers its start instead of
    // dividing by zero.
    return length_squared > 0 ? Lerp(start, end, Dot(point - start, along) / length_squared) : start;
}

PointPair NearestBetweenSegments(Vec3 start, Vec3 end, const CapsuleShape& probe) {
    const Vec3 along = end - start;
    const Vec3 probe_along = probe.End - probe.Start;
    const Vec3 across = Cross(along, probe_along);
    const float skew = across.LengthSquared();
    // Where the two endless lines come closest, as a share of the piece. Parallel lines have no
    // single such place, so the start serves.
    const float share = skew > 1e-12f ? Dot(Cross(probe.Start - start, probe_along), across) / skew : 0;
    // Projecting onto the probe, back onto the piece and onto the probe again corrects both points
    // when either segment ends before the lines' closest place.
    const Vec3 on_probe = NearestOnSegment(probe.Start, probe.End, Lerp(start, end, share));
    const Vec3 on_piece = NearestOnSegment(start, end, on_probe);
    return {on_piece, NearestOnSegment(probe.Start, probe.End, on_piece)};
}

/// `fallback_normal` serves when the two points coincide.
SurfacePoint ToSurfacePoint(const PointPair& pair, float probe_radius, Vec3 fallback_normal) {
    const Vec3 gap = pair.OnProbe - pair.OnPiece;
    const float length = gap.Length();
    return {length - probe_radius, pair.OnPiece, length > kVectorEpsilon ? gap / length : fallback_normal};
}

/// How far a line from `offset` runs, in lengths of `direction`, until it comes within `radius` of zero.
std::optional<float> BallEntry(Vec3 offset, Vec3 direction, float radius) {
    const float speed_squared = direction.LengthSquared();
    // Also the case of a ray parallel to a capsule's axis, once its direction has been flattened
    // across that axis.
    if (speed_squared < 1e-12f) return std::nullopt;
    // Measuring from the point of closest approach keeps the precision when the ball is small and far away.
    const float closest = -Dot(offset, direction) / speed_squared;
    const float depth = radius * radius - (offset + direction * closest).LengthSquared();
    if (depth < 0) return std::nullopt;
    // From offset (-5, 3, 0) along (1, 0, 0) with radius 5, the closest approach is at 5 and
    // misses zero by 3. Depth is 25 - 9 = 16, so the entry is at 5 - 4 = 1. A start inside the
    // ball gives a negative entry.
    return closest - std::sqrt(depth / speed_squared);
}

std::optional<SurfacePoint> EntryAt(const Ray& ray, float distance, Vec3 normal) {
    // Written as a negation so that NaN is refused too. Infinity is what a capsule reports when
    // nothing was met.
    if (!(distance >= -kSurfaceSlack) || std::isinf(distance)) return std::nullopt;
    return SurfacePoint{std::max(distance, 0.0f), ray.PointAt(distance), normal};
}

/// Whether a point lies straight in front of or behind the triangle; the edges count.
bool Covers(const Triangle& triangle, Vec3 normal, Vec3 point) {
    const auto inside = [&](Vec3 from, Vec3 to) {
        // The product grows with the length of the edge, so scaling the slack by it allows the
        // same distance outside every edge.
        return Dot(Cross(to - from, point - from), normal) >= -kSurfaceSlack * Distance(from, to);
    };
    return inside(triangle.A, triangle.B) && inside(triangle.B, triangle.C) && inside(triangle.C, triangle.A);
}

/// The point of a segment nearest to a box around zero. Half the slope of the squared distance is linear between
/// the places where the segment crosses the plane of a face, so its root lies between two of them.
Vec3 SegmentPointNearestToBox(const Bounds& box, Vec3 start, Vec3 end) {
    const Vec3 along = end - start;
    const auto slope_at = [&](float share) {
        const Vec3 point = start + along * share;
        return Dot(point - box.ClosestPoint(point), along);
    };
    // The slope never falls along the segment, so one that starts at zero or above has its minimum
    // here. This covers a start inside the box and a segment without length.
    if (slope_at(0) >= 0) return start;
    if (slope_at(1) <= 0) return end;

    float falling = 0;
    float rising = 1;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float face : {-box.Extents[axis], box.Extents[axis]}) {
            const float share = (face - start[axis]) / along[axis];
            // For extents of 1 and a segment from (3, 0, 0) to (0, 3, 0), the crossings at 1/3 and
            // 2/3 have slopes -3 and 3, so the root is at 1/2, the point (1.5, 1.5, 0). An axis
            // the segment does not move along gives infinity or NaN, which fails both tests.
            if (share > falling && share < rising) (slope_at(share) < 0 ? falling : rising) = share;
        }
    }
    return start + along * Lerp(falling, rising, InverseLerp(slope_at(falling), slope_at(rising), 0));
}

/// The shortest way out for a probe whose axis reaches into a box around zero.
SurfacePoint ShallowestFace(const Bounds& box, const CapsuleShape& probe, Vec3 inner_point) {
    SurfacePoint best{-kInfinity, {}, {}};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0f, -1.0f}) {
            // The end of the axis lying deepest behind this face decides how far the probe must
            // move. For extents of 1 and a ball of radius 0.5 at (0, 0.8, 0), the top gives 0.8 -
            // 1 - 0.5 = -0.7 and the sides -1.5, so the top wins.
            const float gap = std::min(probe.Start[axis] * side, probe.End[axis] * side) - box.Extents[axis];
            if (gap - probe.Radius <= best.Distance) continue;
            best = {gap - probe.Radius, inner_point, Vec3::Zero()};
            best.Point[axis] = box.Extents[axis] * side;
            best.Normal[axis] = side;
        }
    }
    return best;
}

}  // namespace

Vec3 Triangle::Normal() const {
    const Vec3 area = Cross(B - A, C - A);
    return area / area.Length();
}

std::optional<RaySpan> ClipRay(const Bounds& bounds, Vec3 origin, Vec3 direction) {
    RaySpan span;
    origin -= bounds.Center;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            // A ray parallel to these faces never crosses them: it is between them all the way or
            // not at all.
            if (std::abs(origin[axis]) > bounds.Extents[axis]) return std::nullopt;
            continue;
        }
        const float far_face = bounds.Extents[axis] * Sign(direction[axis]);
        const float enter = (-far_face - origin[axis]) / direction[axis];
        // The ray is inside once it has passed the last of the near faces. From (-3, -2, 0) along
        // (1, 1, 0) with extents of 1, it enters at 2 on x and at 1 on y, and leaves at 4 and 3,
        // so the span is 2 to 3 with x as its axis.
        if (enter > span.Enter) span = {enter, span.Leave, axis};
        span.Leave = std::min(span.Leave, (far_face - origin[axis]) / direction[axis]);
    }
    return span.Enter <= span.Leave ? std::optional(span) : std::nullopt;
}

std::optional<SurfacePoint> RayEntry(const CapsuleShape& capsule, const Ray& ray) {
    const Vec3 offset = ray.Origin - capsule.Start;
    const Vec3 along = capsule.End - capsule.Start;
    float entry = std::min(BallEntry(offset, ray.Direction, capsule.Radius).value_or(kInfinity),
                           BallEntry(offset - along, ray.Direction, capsule.Radius).value_or(kInfinity));

    if (const auto side =
            BallEntry(ProjectOnPlane(offset, along), ProjectOnPlane(ray.Direction, along), capsule.Radius)) {
        const float height = Dot(offset + ray.Direction * *side, along);
        // The flattened ray met an endless cylinder; the hit counts only between the two cap
        // centres. For a sphere the height is never above zero, so the balls alone decide.
        if (height > 0 && height < along.LengthSquared()) entry = std::min(entry, *side);
    }

    std::optional<SurfacePoint> hit = EntryAt(ray, entry, {});
    if (hit) hit->Normal = (hit->Point - NearestOnSegment(capsule.Start, capsule.End, hit->Point)).Normalized();
    return hit;
}

std::optional<SurfacePoint> RayEntry(const BoxShape& box, const Ray& ray) {
    const Quat to_local = box.Rotation.Inverse();
    const Vec3 direction = to_local * ray.Direction;
    const auto span = ClipRay({Vec3::Zero(), box.Extents}, to_local * (ray.Origin - box.Center), direction);
    if (!span) return std::nullopt;

    Vec3 normal;
    normal[span->EnterAxis] = -Sign(direction[span->EnterAxis]);
    return EntryAt(ray, span->Enter, box.Rotation * normal);
}

std::optional<SurfacePoint> RayEntry(const Triangle& triangle, const Ray& ray) {
    const Vec3 normal = triangle.Normal();
    const float approach = Dot(ray.Direction, normal);
    // Triangles are one-sided: a ray from behind passes through, and a parallel one would divide
    // by zero below.
    if (approach >= 0) return std::nullopt;
    const auto hit = EntryAt(ray, Dot(triangle.A - ray.Origin, normal) / approach, normal);
    return hit && Covers(triangle, normal, hit->Point) ? hit : std::nullopt;
}

SurfacePoint NearestTo(const CapsuleShape& capsule, const CapsuleShape& probe) {
    const PointPair pair = NearestBetweenSegments(capsule.Start, capsule.End, probe);
    const SurfacePoint on_axis = ToSurfacePoint(pair, probe.Radius, Vec3::Right());
    return {on_axis.Distance - capsule.Radius, on_axis.Point + on_axis.Normal * capsule.Radius, on_axis.Normal};
}

SurfacePoint NearestTo(const BoxShape& box, const CapsuleShape& probe) {
    const Quat to_local = box.Rotation.Inverse();
    const Bounds solid{Vec3::Zero(), box.Extents};
    const CapsuleShape local{to_local * (probe.Start - box.Center), to_local * (probe.End - box.Center), probe.Radius};
    const Vec3 on_probe = SegmentPointNearestToBox(solid, local.Start, local.End);
    const Vec3 on_box = solid.ClosestPoint(on_probe);

    // Equal points mean that the axis reaches into the box, where no gap is left to give a
    // direction.
    const SurfacePoint nearest = on_box == on_probe ? ShallowestFace(solid, local, on_probe)
                                                    : ToSurfacePoint({on_box, on_probe}, probe.Radius, Vec3::Up());
    return {nearest.Distance, box.Center + box.Rotation * nearest.Point, box.Rotation * nearest.Normal};
}

SurfacePoint NearestTo(const Triangle& triangle, const CapsuleShape& probe) {
    const Vec3 normal = triangle.Normal();
    const float start_height = Dot(probe.Start - triangle.A, normal);
    const float end_height = Dot(probe.End - triangle.A, normal);

    // The point of the axis nearest to the triangle's plane: an end, or where it passes through.
    const Vec3 lowest = Lerp(probe.Start, probe.End, InverseLerp(start_height, end_height, 0));
    const Vec3 foot = lowest - normal * Dot(lowest - triangle.A, normal);
    // Depth counts from the lower end, even where the axis passes through the plane. Heights of
    // -0.2 and 0.6 with radius 0.3 give -0.5, the push along the normal that brings the whole
    // probe out in front.
    if (Covers(triangle, normal, foot)) return {std::min(start_height, end_height) - probe.Radius, foot, normal};

    // With the foot outside the triangle, the nearest point lies on one of its edges.
    PointPair pair = NearestBetweenSegments(triangle.A, triangle.B, probe);
    KeepCloser(pair, NearestBetweenSegments(triangle.B, triangle.C, probe));
    KeepCloser(pair, NearestBetweenSegments(triangle.C, triangle.A, probe));
    return ToSurfacePoint(pair, probe.Radius, normal);
}

}  // namespace platform
