/*
 * Carries a creature body's dimensions and tilt settings between objects and measures the sizes
 * that are missing. A width, length or height of 0 means not yet measured: GetSize fills it from
 * the scene object and stores it, so later calls keep that number even if the object's size
 * changes. GetDefaultSize measures anew at each call that has an owner.
 */
#include "creatures/motion/body_data.h"

#include "framework/tools/system_tools.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void BodyDataObject::Describe(platform::Type<BodyDataObject>& type) {
    type.Fields(FIELD(Type), FIELD(UseAdvanced), FIELD(UseRollAngle), FIELD(MaxRollAngle), FIELD(RollAngleMultiplier),
                FIELD(UsePitch), FIELD(MaxPitchAngle), FIELD(PitchAngleMultiplier), FIELD(Width), FIELD(Length),
                FIELD(Height), FIELD(WidthOffset), FIELD(LengthOffset), FIELD(HeightOffset), FIELD(DefaultWidth),
                FIELD(DefaultLength), FIELD(DefaultHeight));
}

void BodyDataObject::Copy(const BodyDataObject* body) {
    if (!body) return;
    CopyDefault(body);
    HeightOffset = body->HeightOffset;
}

void BodyDataObject::CopyDefault(const BodyDataObject* body) {
    if (!body) return;
    Type = body->Type;
    UseAdvanced = body->UseAdvanced;
    UseRollAngle = body->UseRollAngle;
    MaxRollAngle = body->MaxRollAngle;
    RollAngleMultiplier = body->RollAngleMultiplier;
    UsePitch = body->UsePitch;
    MaxPitchAngle = body->MaxPitchAngle;
    PitchAngleMultiplier = body->PitchAngleMultiplier;
    Width = body->Width;
    Length = body->Length;
    Height = body->Height;
    WidthOffset = body->WidthOffset;
    LengthOffset = body->LengthOffset;
    DefaultWidth = body->DefaultWidth;
    DefaultLength = body->DefaultLength;
    DefaultHeight = body->DefaultHeight;
}

Vec3 BodyDataObject::GetSize(const SceneObject* owner) {
    // Sizes that are already set win over measured ones, each for itself. With Width 0, Length 2,
    // Height 0 and a measured (1, 1.8, 2.5), Length stays 2 while Width becomes 1 and Height 1.8,
    // so the result is (1, 2, 1.8).
    if (Width == 0 || Length == 0 || Height == 0) {
        const Vec3 measured = SystemTools::GetObjectSize(owner);
        if (Width == 0) Width = measured.x;
        if (Length == 0) Length = measured.z;
        if (Height == 0) Height = measured.y;
    }
    return {Width, Length, Height};
}

Vec3 BodyDataObject::GetDefaultSize(const SceneObject* owner) {
    // Without an owner the stored defaults are returned unchanged.
    if (owner) {
        const Vec3 measured = SystemTools::GetObjectSize(owner);
        DefaultWidth = measured.x;
        DefaultLength = measured.z;
        DefaultHeight = measured.y;
    }
    return DefaultSize();
}

}  // namespace Vorn::Creatures::inline Objects
