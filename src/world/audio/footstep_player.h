#pragma once

#include <memory>

#include "framework/objects/settings_objects.h"
#include "platform/math/curve.h"
#include "world/audio/sound_settings.h"

namespace Vorn::World::inline Objects {

/// The steps on one kind of ground.
class FootstepAudioDataObject : public VornDataObject, public SoundSettings {
public:
    static void Describe(platform::Type<FootstepAudioDataObject>& type);

    FootstepAudioDataObject() = default;
    explicit FootstepAudioDataObject(const FootstepAudioDataObject* source) { Copy(source); }

    /// Seconds between steps, by forward speed. Never null.
    std::shared_ptr<platform::Curve> Interval = std::make_shared<platform::Curve>();

    using VornDataObject::Copy;
    /// The two then share one curve.
    void Copy(const FootstepAudioDataObject* source);
};

/// The footsteps of a surface rule. The player makes its own choice of clip.
class FootstepAudioObject : public WithClipSelection<FootstepAudioDataObject, InsistOnAnotherClip> {
public:
    using WithClipSelection::WithClipSelection;
};

/// Plays a step each time the interval for the current speed has passed.
class FootstepAudioPlayerObject : public VornOwnerObject {
public:
    FootstepAudioPlayerObject() = default;
    explicit FootstepAudioPlayerObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit FootstepAudioPlayerObject(const FootstepAudioPlayerObject* source) : VornOwnerObject(source) {}

    /// Added to the owner on first use.
    platform::AudioSource* Source() const { return m_AudioSource.On(Owner()); }
    FootstepAudioDataObject* AudioData() const { return m_AudioData.get(); }
    /// Null silences the steps. The timer runs on, and the pitch drawn here holds for every step.
    void SetData(std::shared_ptr<FootstepAudioDataObject> data);

    void Prepare();
    void Update(float speed);
    void PlayOneShot();

private:
    bool HasSteps() const { return Source() && m_AudioData && !m_AudioData->Clips().empty(); }

    OwnAudioSource m_AudioSource;
    std::shared_ptr<FootstepAudioDataObject> m_AudioData;
    float m_IntervalTimer = 0;  ///< Seconds since the last step.
};

}  // namespace Vorn::World::inline Objects
