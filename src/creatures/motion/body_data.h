#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {

/// How a body is tilted. DEFAULT in a rule stands for the creature's default body.
enum class BodyOrientationType { DEFAULT, BIPED, QUADRUPED, CRAWLER, GLIDER };

}  // namespace EnumTypes

inline namespace Objects {

/// The size of a body, and how it leans into turns and lies on the ground.
class BodyDataObject : public VornObject {
public:
    static void Describe(platform::Type<BodyDataObject>& type);

    BodyDataObject() = default;
    explicit BodyDataObject(const BodyDataObject* source) { Copy(source); }

    BodyOrientationType Type = BodyOrientationType::DEFAULT;
    bool UseAdvanced = false;  ///< Probes the ground under four corners instead of one point.
    bool UseRollAngle = false;
    float MaxRollAngle = 30;
    float RollAngleMultiplier = 0.5f;
    bool UsePitch = false;
    float MaxPitchAngle = 30;
    float PitchAngleMultiplier = 0.5f;
    float Width = 0;
    float Length = 0;
    float Height = 0;
    float WidthOffset = 0;
    float LengthOffset = 0;
    float HeightOffset = 0;
    float DefaultWidth = 1;
    float DefaultLength = 1;
    float DefaultHeight = 1;

    void Copy(const BodyDataObject* body);
    /// Everything but `HeightOffset`.
    void CopyDefault(const BodyDataObject* body);

    /// Measures the sizes that are 0. Unlike the other two, it gives (width, length, height).
    Vec3 GetSize(const SceneObject* owner);
    /// Measures all three default sizes.
    Vec3 GetDefaultSize(const SceneObject* owner);
    Vec3 DefaultSize() const { return {DefaultWidth, DefaultHeight, DefaultLength}; }
};

}  // namespace Objects
}  // namespace Vorn::Creatures
