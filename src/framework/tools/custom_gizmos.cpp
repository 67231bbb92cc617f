/*
 * Breaks circles, arcs, spirals, arrows and capsules into straight lines and sends them to the
 * frame's shared gizmo state through Pen(). Round figures on the ground walk the angles from
 * AnglesBetween and place each point with the PositionTools helpers; figures about a free axis
 * take their directions from AxisFrame instead. Points then go to Polyline or straight to the pen.
 * Box and Capsule replace the shared matrix while they draw and leave the identity behind, so a
 * matrix set by the caller does not survive them.
 */
#include "framework/tools/custom_gizmos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/tools/position_tools.h"
#include "platform/math/matrix.h"

namespace Vorn::World::inline Utilities {
namespace CustomGizmos {
namespace {

using PositionTools::GetDirectionPosition;
using PositionTools::GetPositionByAngleAndRadius;

constexpr float kFinestCircleStep = 1.5f;
constexpr float kCoarsestCircleStep = 90;
constexpr float kAxisCircleStep = 4;
constexpr float kOrbitCircleStep = 5;
// Orbit multiplies `shift` by this for each line, so a shift of 5 changes the radius by 0.1 per
// line.
constexpr float kOrbitSecondsPerStep = 0.02f;
constexpr float kArrowArcOvershoot = 0.15f;
constexpr int kCapSegments = 25;
constexpr float kDegreesPerRadian = 57.29578f;  ///< As the step rule has it, a little above the platform's figure.

/// From `first` up to and including `last`.
std::vector<float> AnglesBetween(float first, float last, float step) {
    const float reach = std::max(std::abs(first), std::abs(last));
    // A step that is lost in rounding beside the largest angle would keep the loop below from ever
    // ending. The negated test also turns away zero, negative and NaN steps.
    if (!(reach + step / 2 > reach)) return {};
    std::vector<float> angles;
    // `last` is reached only if the steps land on it: 0 to 360 by 7 stops at 357, which leaves a
    // circle open by 3 degrees.
    for (float angle = first; angle <= last; angle += step) angles.push_back(angle);
    return angles;
}

/// Calls `draw(angle, from, to)` for each line of a circle.
template <class Draw>
void TraceCircle(const Vec3& center, float radius, float degrees, bool dotted, Draw draw) {
    Vec3 previous;
    for (const float angle : AnglesBetween(0, 360, degrees)) {
        const Vec3 point = GetPositionByAngleAndRadius(center, angle, radius);
        // Steps of 5 draw the lines that end at 10, 20, 30 and skip those at 5, 15, 25. Steps of 4
        // have no odd angles, so the circle comes out solid.
        const bool is_gap = dotted && std::fmod(angle, 2.0f) != 0;
        // On the first pass there is no earlier point; the zero test skips that line, which relies
        // on a default Vec3 being zero.
        if (!is_gap && previous != Vec3::Zero() && point != Vec3::Zero()) draw(angle, previous, point);
        previous = point;
    }
}

/// Draws the two flanks of a tooth that is as deep as it is wide, and answers their ends on the circle.
std::pair<Vec3, Vec3> DrawTooth(const Vec3& center, float radius, float angle, float step, bool outwards) {
    const auto chord = [&](float distance) {
        return std::pair(GetPositionByAngleAndRadius(center, angle, distance),
                         GetPositionByAngleAndRadius(center, angle + step, distance));
    };
    const auto [start, end] = chord(radius);
    const float depth = Distance(start, end);
    // The tip is the middle of the same chord taken at the shifted radius, so it lies on the
    // tooth's centre line.
    const auto [tip_start, tip_end] = chord(outwards ? radius + depth : radius - depth);
    Polyline(std::array{start, Lerp(tip_start, tip_end, 0.5f), end});
    return {start, end};
}

/// Three vectors of one length, at right angles to one another.
struct AxisFrame {
    Vec3 Up;
    Vec3 Forward;
    Vec3 Right;

    // Members are initialised in the order of their declaration, and that order counts: Forward
    // reads Up, and Right reads both. Forward relies on Slerp giving a perpendicular halfway
    // between two opposite vectors.
    AxisFrame(const Vec3& axis, float radius)
        : Up(axis.Normalized() * radius),
          Forward(Slerp(Up, -Up, 0.5f)),
          Right(Cross(Up, Forward).Normalized() * radius) {}
};

// `side` and `pole` are offsets from the centre, which is added after the Slerp; interpolating the
// finished positions would bend the arc around the origin instead.
void DrawCapArc(const Vec3& center, const Vec3& side, const Vec3& pole) {
    std::array<Vec3, kCapSegments + 1> points;
    // Runs up to and including kCapSegments, so that the last point is the pole itself.
    for (int i = 0; i <= kCapSegments; ++i)
        points[i] = center + Slerp(side, pole, static_cast<float>(i) / kCapSegments);
    Polyline(points);
}

}  // namespace

float GetCircleDegrees(float radius) {
    // Larger circles get finer steps: radius 20 gives 90 / 20 * 1.5 = 6.75, which is cut down to 6
    // below. Radius 200 gives 0.675, cut to 0 and raised to 1.5.
    const float degrees = kCoarsestCircleStep / radius * kFinestCircleStep;
    // Radius 0 divides to infinity, whose remainder would be NaN, so it has to leave before the
    // rounding.
    if (!std::isfinite(degrees)) return kCoarsestCircleStep;
    return platform::Clamp(degrees - std::fmod(degrees, kFinestCircleStep), kFinestCircleStep, kCoarsestCircleStep);
}

float GetBestDegrees(float radius, float angle) {
    // For radius 1 and angle 60 the limit is about 28.6 + 5 = 33.6 degrees. The arc of 120 then
    // needs 4 steps, and the answer is 30.
    const float longest_step = std::min(0.5f / radius * kDegreesPerRadian + 5, 45.0f);
    const float steps = std::ceil(2 * angle / longest_step);
    // An angle of 0 needs no steps, and dividing by them would give NaN.
    return steps == 0 ? longest_step : 2 * angle / steps;
}

void Circle(const Vec3& center, float radius, float degrees, bool dotted, std::string_view, bool) {
    TraceCircle(center, radius, degrees, dotted, [](float, Vec3 from, Vec3 to) { Pen().DrawLine(from, to); });
}

void Circle(const Vec3& position, const Vec3& up, float radius) {
    const AxisFrame frame(up, radius);
    std::vector<Vec3> points;
    for (const float angle : AnglesBetween(0, 360, kAxisCircleStep)) {
        const float radians = angle * platform::kDegToRad;
        // The frame's vectors already have the length of the radius, so cosine and sine need no
        // further scaling. The last angle, 360, closes the ring.
        points.push_back(position + frame.Right * std::cos(radians) + frame.Forward * std::sin(radians));
    }
    Polyline(points);
}

void BeamCircle(const Vec3& center, float radius, float degrees, bool dotted, float lenght, std::string_view, bool,
                bool inverse) {
    const float beam_radius = inverse ? radius - lenght : radius + lenght;
    TraceCircle(center, radius, degrees, dotted, [&](float angle, Vec3 from, Vec3 to) {
        // `angle` belongs to `to`, so the beam runs along the radius through that point. Where a
        // dotted circle has a gap, its beam is missing too.
        Polyline(std::array{from, to, GetPositionByAngleAndRadius(center, angle, beam_radius)});
    });
}

void ZickZackCircle(const Vec3& center, float radius, std::string_view, bool) {
    const float step = GetCircleDegrees(radius);
    // The last tooth may run past 360 and overlap the first: with a step of 13.5 it spans 351 to
    // 364.5.
    for (const float angle : AnglesBetween(0, 360, step)) DrawTooth(center, radius, angle, step, false);
}

void TriCircle(const Vec3& center, float radius, std::string_view, bool, bool inverse) {
    const float step = GetCircleDegrees(radius);
    // Going two steps at a time leaves a gap as wide as a triangle between neighbours: with a step
    // of 6 they span 6 to 12, 18 to 24 and so on.
    for (const float angle : AnglesBetween(step, 360, 2 * step)) {
        const auto [start, end] = DrawTooth(center, radius, angle, step, inverse);
        Pen().DrawLine(end, start);
    }
}

void Arc(const Transform* target, float radius, float degrees, float left, float right, float level, bool dotted) {
    if (!target) return;
    Vec3 previous = GetDirectionPosition(target, left, radius).WithY(level);
    for (const float angle : AnglesBetween(left, right, degrees)) {
        const Vec3 point = GetDirectionPosition(target, angle, radius).WithY(level);
        // Unlike in TraceCircle, the fraction is dropped first, so a line that ends at 4.5 counts
        // as even and is drawn.
        if (!dotted || platform::TruncateToInt(angle) % 2 == 0) Pen().DrawLine(previous, point);
        previous = point;
    }
}

void ArrowArc(const Transform* target, float radius, float degrees, float left, float right, float level, bool invert) {
    if (!target || radius == 0) return;
    // The overshoot keeps the arrow at `right` when rounding in the summed angle carries it
    // slightly past that bound.
    for (const float angle : AnglesBetween(left, right + kArrowArcOvershoot, degrees)) {
        Vec3 tip = GetDirectionPosition(target, angle, radius).WithY(level);
        Vec3 tail = GetDirectionPosition(target, angle, radius + 1).WithY(level);
        if (invert) std::swap(tip, tail);
        Arrow(tail, tip - tail, 0.25f, 20);
    }
}

void Orbit(const Vec3& creature, const Vec3& center, float radius, float degrees, float shift, float min, float max,
           float level) {
    if (!(degrees > 0)) return;
    float angle = PositionTools::GetNormalizedVectorAngle(creature - center);
    std::vector<Vec3> spiral{GetPositionByAngleAndRadius(center, angle, radius).WithY(level)};
    // With a shift of 0 the loop does not run; the single point draws no line and only the circle
    // at `radius` appears.
    while ((shift > 0 && radius < max) || (shift < 0 && radius > min)) {
        float next = std::max(radius + shift * kOrbitSecondsPerStep, min);
        // A `max` of 0 or less is not applied; otherwise an inward spiral without a maximum would
        // drop to it on its first step.
        if (max > 0) next = std::min(next, max);
        // Stops when the radius no longer changes, as with a shift too small to register in a
        // float, which would otherwise loop forever.
        if (std::exchange(radius, next) == next) break;
        angle += degrees;
        if (angle > 360) angle -= 360;
        spiral.push_back(GetPositionByAngleAndRadius(center, angle, radius).WithY(level));
    }
    Polyline(spiral);
    Circle(center, shift > 0 ? max : shift < 0 ? min : radius, kOrbitCircleStep, true);
}

void ArrowHead(const Vec3& position, const Vec3& direction, float head_length, float head_angle) {
    // A zero vector gives no direction to look along, so the head then sits one unit forward of
    // `position`.
    const Vec3 shaft = direction == Vec3::Zero() ? Vec3::Forward() : direction;
    const Quat along = Quat::LookRotation(shaft);
    // Yaws near 180 point back from the tip: a head angle of 20 gives 200 and 160, one barb on
    // each side of the shaft.
    for (const float yaw : {180 + head_angle, 180 - head_angle}) {
        Pen().DrawRay(position + shaft, along * Quat::Euler(0, yaw, 0) * Vec3::Forward() * head_length);
    }
}

void Arrow(const Vec3& position, const Vec3& direction, float head_length, float head_angle) {
    Pen().DrawRay(position, direction);
    ArrowHead(position, direction, head_length, head_angle);
}

void Box(const Transform* transform, const Vec3& size, const Vec3& center) {
    if (!transform) return;
    // The matrix has a scale of one, so `size` is drawn as given.
    Pen().Matrix = platform::Mat4::FromPose(transform->TransformPoint(center), transform->Rotation(), Vec3::One());
    Pen().DrawWireCube(Vec3::Zero(), size);
    Pen().Matrix = platform::Mat4::Identity();
}

void Capsule(const Transform* transform, const Vec3& start, const Vec3& end, float radius) {
    if (!transform) return;
    const AxisFrame frame(end - start, radius);
    const Vec3 middle = (start + end) / 2;
    // `start` and `end` include the round caps, so the radius comes off each half. Tips 4 apart
    // with radius 0.5 put the cap centres 1.5 from the middle. If the radius exceeds half the
    // distance, both centres meet and a sphere remains.
    const Vec3 half_side = (end - start).Normalized() * std::max(0.0f, Distance(start, end) / 2 - radius);
    const Vec3 bottom = middle - half_side;
    const Vec3 top = middle + half_side;

    // From here on, points are local to the transform.
    Pen().Matrix = platform::Mat4::FromPose(transform->Position(), transform->Rotation(), Vec3::One());
    Circle(bottom, frame.Up, radius);
    Circle(top, -frame.Up, radius);
    for (const Vec3& side : {frame.Right, -frame.Right, frame.Forward, -frame.Forward}) {
        Pen().DrawLine(bottom + side, top + side);
        DrawCapArc(bottom, side, -frame.Up);
        DrawCapArc(top, side, frame.Up);
    }
    Pen().Matrix = platform::Mat4::Identity();
}

void Polyline(std::span<const Vec3> points) {
    // Starting at 1 means that an empty span or a single point draws nothing.
    for (std::size_t i = 1; i < points.size(); ++i) Pen().DrawLine(points[i - 1], points[i]);
}

Vec3 GetPathSection(const Vec3& from, const Vec3& to, float length, bool inverse) {
    const float distance = Distance(from, to);
    const float section = inverse ? distance - length : length;
    // On a path of 10, a length of 3 gives the share 0.3, or 0.7 with `inverse`. Without
    // `inverse`, a length beyond the path gives `to`.
    return Lerp(from, to, section < distance ? section / distance : 1);
}

void OffsetPath(const Vec3& from, float from_offset, const Vec3& to, float to_offset, bool arrow, bool use_level) {
    // The points are swapped so that the offset is measured back from `from`. On a path from 0 to
    // 10 with offsets 2 and 3, the start is 2 and the end is 7.
    const Vec3 start = GetPathSection(to, from, from_offset, true);
    const Vec3 end = GetPathSection(start, to, to_offset, true);
    Pen().DrawLine(use_level ? start.WithY(from.y) : start, use_level ? end.WithY(to.y) : end);
    if (!arrow) return;
    // The heads sit at 50, 55 and 60 percent of the full path, not of the shortened line.
    for (const float share : {0.5f, 0.55f, 0.6f}) ArrowHead(from, (to - from) * share, 1, 25);
}

}  // namespace CustomGizmos
}  // namespace Vorn::World::inline Utilities
