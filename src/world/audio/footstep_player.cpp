/*
 * Counts the time since the last step and plays a clip when it exceeds the interval that a curve
 * gives for the current speed. `SetData` sets the source up in advance, and the steps after it
 * only change the clip.
 */
#include "world/audio/footstep_player.h"

#include "world/audio/describe_sound.h"

namespace Vorn::World::inline Objects {

void FootstepAudioDataObject::Describe(platform::Type<FootstepAudioDataObject>& type) {
    type.Extends<VornDataObject>();
    DescribeSound(type);
    type.Fields(FIELD(Interval));
}

void FootstepAudioDataObject::Copy(const FootstepAudioDataObject* source) {
    if (!source || source == this) return;
    VornDataObject::Copy(source);
    CopySound(*source);
    Interval = source->Interval;
}

void FootstepAudioPlayerObject::SetData(std::shared_ptr<FootstepAudioDataObject> data) {
    m_AudioData = std::move(data);
    Prepare();
}

void FootstepAudioPlayerObject::Prepare() {
    platform::AudioSource* source = Source();
    if (!source || !m_AudioData) return;
    source->Loop = false;
    m_AudioData->ApplyTo(*source);
}

void FootstepAudioPlayerObject::Update(float speed) {
    if (!HasSteps()) return;
    m_IntervalTimer += platform::FrameTime();

    const float interval = m_AudioData->Interval->Evaluate(speed);
    // With an interval of 0.5 and frames of 0.2 seconds the step falls at 0.6, and the count
    // starts again from 0. An interval of 0 silences the source; below 0 only the counting goes
    // on.
    if (interval > 0 && m_IntervalTimer > interval) {
        PlayOneShot();
        m_IntervalTimer = 0;
    } else if (interval == 0) {
        Source()->Stop();
    }
}

void FootstepAudioPlayerObject::PlayOneShot() {
    if (!HasSteps() || !Source()->IsActiveAndEnabled()) return;
    platform::AudioSource& source = *Source();
    source.Clip = DrawClip(m_AudioData->Clips());
    source.PlayOneShot(source.Clip);
}

}  // namespace Vorn::World::inline Objects
