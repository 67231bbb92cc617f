/*
 * Builds a plain and a selected colour from hue, saturation and brightness, and keeps a default of
 * each beside the current value so that `Reset` can return to it. The numbers feed the colours
 * only in the constructor; a later change to them alters no colour.
 */
#include "framework/objects/behaviour_options.h"

#include "framework/tools/hsb_color.h"
#include "platform/scene/describe.h"

namespace Vorn::World::inline Objects {

void BehaviourOptionsColor::Describe(platform::Type<BehaviourOptionsColor>& type) {
    type.Fields(FIELD(Hue), FIELD(Saturation), FIELD(SaturationSelected), FIELD(Brightness));
    type.Fields(FIELD(DefaultColor), FIELD(DefaultSelectedColor), FIELD(Color), FIELD(SelectedColor));
}

// Members initialise in declaration order, so both defaults must stay declared ahead of `Color`
// and `SelectedColor`, which copy them.
BehaviourOptionsColor::BehaviourOptionsColor(float hue, float saturation, float saturation_selected, float brightness)
    : Hue(hue),
      Saturation(saturation),
      SaturationSelected(saturation_selected),
      Brightness(brightness),
      DefaultColor(HSBColor(hue, saturation, brightness).ToColor()),
      DefaultSelectedColor(HSBColor(hue, saturation_selected, brightness).ToColor()),
      Color(DefaultColor),
      SelectedColor(DefaultSelectedColor) {}

void BehaviourOptionsColor::Copy(const BehaviourOptionsColor* source) {
    if (!source) return;
    // The defaults come along too, so a later `Reset` returns to the source's defaults and not to
    // the ones this object was built with.
    DefaultColor = source->DefaultColor;
    DefaultSelectedColor = source->DefaultSelectedColor;
    Color = source->Color;
    SelectedColor = source->SelectedColor;
}

void BehaviourOptionsColor::Reset() {
    Color = DefaultColor;
    SelectedColor = DefaultSelectedColor;
}

void VornWorldBehaviourOptionsObject::Describe(platform::Type<VornWorldBehaviourOptionsObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(DefaultSaturation), FIELD(DefaultSaturationSelected));
    type.Fields(FIELD(SystemColor), FIELD(ListColor), FIELD(DebugColor));
}

}  // namespace Vorn::World::inline Objects
