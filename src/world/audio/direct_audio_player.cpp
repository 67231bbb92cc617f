/*
 * Plays a sound on demand, with no timer between: `Play` draws a clip, decides whether it may cut
 * off what is playing, sets the source up through `Prepare` and starts it. Both do nothing while
 * the owner is inactive or the source disabled, but `Stop` works even then.
 */
#include "world/audio/direct_audio_player.h"

#include "world/audio/describe_sound.h"

namespace Vorn::World::inline Objects {

void DirectAudioDataObject::Describe(platform::Type<DirectAudioDataObject>& type) {
    type.Extends<VornOwnerObject>();
    DescribeSound(type);
    type.Fields(FIELD(Loop), FIELD(Break));
}

DirectAudioDataObject::DirectAudioDataObject(VornWorldBehaviour* component, const DirectAudioDataObject* source)
    : VornOwnerObject(component) {
    Copy(source);
}

void DirectAudioDataObject::Copy(const DirectAudioDataObject* source) {
    if (!source || source == this) return;
    VornDataObject::Copy(source);
    CopySound(*source);
    Loop = source->Loop;
    Break = source->Break;
}

DirectAudioPlayerObject::DirectAudioPlayerObject(VornWorldBehaviour* component, const DirectAudioDataObject* source) {
    // The settings have to be in place first, as `Init` goes on to set the source up from them.
    Copy(source);
    DirectAudioPlayerObject::Init(component);
}

void DirectAudioPlayerObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    Prepare();
}

SoundClip DirectAudioPlayerObject::CurrentClip() const { return Source() ? Source()->Clip : nullptr; }

bool DirectAudioPlayerObject::Prepare() {
    platform::AudioSource* source = UsableSource();
    if (!source) return false;

    source->Clip = Selected();
    if (!source->Clip) {
        source->Loop = false;
        SetNeutral(*source);
        return false;
    }
    source->PlayOnEnable = false;
    source->Loop = Loop;
    ApplyTo(*source);
    return true;
}

void DirectAudioPlayerObject::Play() {
    platform::AudioSource* source = UsableSource();
    if (!source) return;
    if (!Enabled || !GetNextClip()) {
        Stop();
        return;
    }
    if (source->IsPlaying()) {
        // Without `Break` a loop gives way only to another clip: with one clip it runs on however
        // often `Play` is called, with A and B it changes over each time. A one-shot does not give
        // way.
        const bool interrupts = Break || (Loop && !HoldsClip(*source, *Selected()));
        if (!interrupts) return;
        Stop();
    }
    if (!Prepare()) return;

    if (Loop) {
        source->Play();
    } else {
        source->PlayOneShot(Selected());
    }
}

void DirectAudioPlayerObject::Play(VornWorldBehaviour* component) {
    // The player's own `Init` would run `Prepare` as well, which `Play` does itself once a clip is
    // drawn.
    VornOwnerObject::Init(component);
    Play();
}

void DirectAudioPlayerObject::Stop() {
    platform::AudioSource* source = Source();
    if (!source) return;
    source->Stop();
    source->Clip = nullptr;
}

platform::AudioSource* DirectAudioPlayerObject::UsableSource() const {
    // Tested before `Source`, so that an inactive owner is not given an audio source.
    if (!Owner() || !Owner()->IsActive()) return nullptr;
    platform::AudioSource* source = Source();
    return source && source->IsEnabled() ? source : nullptr;
}

}  // namespace Vorn::World::inline Objects
