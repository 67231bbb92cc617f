#pragma once

#include "framework/objects/settings_objects.h"
#include "world/audio/sound_settings.h"

namespace Vorn::World::inline Objects {

/// A sound that is played the moment something happens.
class DirectAudioDataObject : public VornOwnerObject, public SoundSettings {
public:
    static void Describe(platform::Type<DirectAudioDataObject>& type);

    DirectAudioDataObject() = default;
    explicit DirectAudioDataObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit DirectAudioDataObject(const DirectAudioDataObject* source) { Copy(source); }
    DirectAudioDataObject(VornWorldBehaviour* component, const DirectAudioDataObject* source);

    bool Loop = false;
    bool Break = false;  ///< Playing again interrupts a sound that is still playing.

    using VornOwnerObject::Copy;
    void Copy(const DirectAudioDataObject* source);
};

/// A direct sound that never chooses the same clip twice running.
class DirectAudioObject : public WithClipSelection<DirectAudioDataObject, InsistOnAnotherClip> {
public:
    using WithClipSelection::WithClipSelection;
};

/// A direct sound and its player in one.
class DirectAudioPlayerObject : public DirectAudioObject {
public:
    DirectAudioPlayerObject() = default;
    explicit DirectAudioPlayerObject(VornWorldBehaviour* component) { DirectAudioPlayerObject::Init(component); }
    explicit DirectAudioPlayerObject(const DirectAudioDataObject* source) { Copy(source); }
    DirectAudioPlayerObject(VornWorldBehaviour* component, const DirectAudioDataObject* source);

    void Init(VornWorldBehaviour* component) override;

    /// Added to the owner on first use.
    platform::AudioSource* Source() const { return m_AudioSource.On(Owner()); }
    SoundClip CurrentClip() const;

    /// Sets the source up. False when there is no clip or no source to play it on.
    bool Prepare();
    void Play();
    void Play(VornWorldBehaviour* component);
    void Stop();

private:
    platform::AudioSource* UsableSource() const;

    OwnAudioSource m_AudioSource;
};

}  // namespace Vorn::World::inline Objects
