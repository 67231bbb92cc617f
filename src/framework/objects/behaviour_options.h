#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::World::inline Objects {

/// A display colour in its plain and its selected form.
class BehaviourOptionsColor : public VornObject {
public:
    static void Describe(platform::Type<BehaviourOptionsColor>& type);

    BehaviourOptionsColor() = default;
    BehaviourOptionsColor(float hue, float saturation, float saturation_selected, float brightness);

    float Hue = 0;
    float Saturation = 0;
    float SaturationSelected = 0;
    float Brightness = 0;
    platform::Color DefaultColor;
    platform::Color DefaultSelectedColor;
    platform::Color Color;
    platform::Color SelectedColor;

    /// The four colours, not the numbers that they were made from.
    void Copy(const BehaviourOptionsColor* source);
    void Reset() override;
};

/// The display colours of a component.
class VornWorldBehaviourOptionsObject : public VornDataObject {
public:
    static void Describe(platform::Type<VornWorldBehaviourOptionsObject>& type);

    VornWorldBehaviourOptionsObject() = default;
    explicit VornWorldBehaviourOptionsObject(const VornWorldBehaviourOptionsObject* source) : VornDataObject(source) {}

    float DefaultSaturation = 0.1f;
    float DefaultSaturationSelected = 0.5f;
    BehaviourOptionsColor SystemColor{0.6f, 0.1f, 0.5f, 1};
    BehaviourOptionsColor ListColor{0.6f, 0.1f, 0.5f, 1};
    BehaviourOptionsColor DebugColor{0.6f, 0.1f, 0.5f, 1};

    using VornDataObject::Copy;
    /// Takes nothing: each component keeps its own colours.
    void Copy(const VornWorldBehaviourOptionsObject*) {}
};

}  // namespace Vorn::World::inline Objects
