/*
 * Lists the shared sound fields in a template, so that each sound class can add them to its own
 * type description.
 */
#pragma once

#include "platform/scene/describe.h"
#include "world/audio/sound_settings.h"

namespace Vorn::World::inline Objects {

template <class Sound>
void SoundSettings::DescribeSound(platform::Type<Sound>& type) {
    type.Fields(FIELD(m_Clips), FIELD(Volume), FIELD(MinPitch), FIELD(MaxPitch), FIELD(PitchMaximum),
                FIELD(MinDistance), FIELD(MaxDistance), FIELD(DistanceMaximum), FIELD(RolloffMode), FIELD(MixerGroup));
}

}  // namespace Vorn::World::inline Objects
