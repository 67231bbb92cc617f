#pragma once

#include <span>
#include <string_view>

#include "framework/forward.h"
#include "platform/render/gizmos.h"
#include "platform/render/text_style.h"

/// Figures of straight lines for the gizmo passes, in the colour that the caller has set. Angles are degrees, on the
/// ground from +z towards +x. A null transform, or a step too small to get anywhere, draws nothing. No text is drawn.
namespace Vorn::World::inline Utilities {
namespace CustomGizmos {

/// This frame's drawing.
inline platform::Gizmos& Pen() { return platform::Engine::State<platform::Gizmos>(); }

/// Puts the gizmo colour back when it goes out of scope.
class ColorKeeper {
public:
    ColorKeeper() = default;
    ColorKeeper(const ColorKeeper&) = delete;
    ColorKeeper& operator=(const ColorKeeper&) = delete;
    ~ColorKeeper() { Pen().Tint = m_Color; }

private:
    Color m_Color = Pen().Tint;
};

// Circles.

/// A whole multiple of 1.5, in 1.5..90.
float GetCircleDegrees(float radius);
/// Splits the arc from -`angle` to `angle` into whole steps that look round at this radius.
float GetBestDegrees(float radius, float angle);

/// A dotted one has only the lines that end at an even angle. A line that ends at the world's origin is left out.
void Circle(const Vec3& center, float radius, float degrees, bool dotted, std::string_view text = {},
            bool show_text = false);
void Circle(const Vec3& position, const Vec3& up, float radius);
/// With a beam outwards from the end of each line; `inverse` turns the beams inwards.
void BeamCircle(const Vec3& center, float radius, float degrees, bool dotted, float lenght, std::string_view text = {},
                bool show_text = false, bool inverse = false);
void ZickZackCircle(const Vec3& center, float radius, std::string_view text = {}, bool show_text = false);
/// The triangles point inwards, unless `inverse`.
void TriCircle(const Vec3& center, float radius, std::string_view text = {}, bool show_text = false,
               bool inverse = false);

// These three draw nothing.
inline void DottedCircle(const Vec3& /*center*/, float /*radius*/, float /*degrees*/, float /*dotsize*/) {}
inline void Text(std::string_view, const Vec3& /*position*/, const Color&, int /*font_size*/, platform::FontStyle) {}
inline void Text(const platform::TextStyle* /*skin*/, std::string_view, const Vec3& /*position*/, const Color&,
                 int /*font_size*/, float /*y_offset*/, float /*x_offset*/) {}

// Arcs and spirals, at the height `level`. `left` and `right` count from the target's facing.

void Arc(const Transform* target, float radius, float degrees, float left, float right, float level, bool dotted);
/// Arrows of length 1 that point at the arc from outside, or with `invert` away from it.
void ArrowArc(const Transform* target, float radius, float degrees, float left, float right, float level, bool invert);
/// The spiral on which `shift` carries a creature from `radius` to `min` or `max`, and the circle where it ends.
void Orbit(const Vec3& creature, const Vec3& center, float radius, float degrees, float shift, float min, float max,
           float level);

// Arrows, solids and paths.

/// The two barbs at the end of `direction`.
void ArrowHead(const Vec3& position, const Vec3& direction, float head_length, float head_angle);
inline void Triangle(const Vec3& position, const Vec3& direction, float head_length, float head_angle) {
    ArrowHead(position, direction, head_length, head_angle);
}
void Arrow(const Vec3& position, const Vec3& direction, float head_length, float head_angle);

// Both turn with the transform, and leave the gizmo matrix at the identity.
void Box(const Transform* transform, const Vec3& size, const Vec3& center);
/// `start` and `end` are the two tips.
void Capsule(const Transform* transform, const Vec3& start, const Vec3& end, float radius);

void Polyline(std::span<const Vec3> points);
/// The point `length` after `from`, or with `inverse` that far before `to`; never outside the two.
Vec3 GetPathSection(const Vec3& from, const Vec3& to, float length, bool inverse);
/// A line that is shortened at both ends. With `use_level` its ends keep the heights of the two points.
void OffsetPath(const Vec3& from, float from_offset, const Vec3& to, float to_offset, bool arrow, bool use_level);

}  // namespace CustomGizmos
}  // namespace Vorn::World::inline Utilities
