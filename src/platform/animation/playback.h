#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

namespace platform {

/// What the animator and the clip player share: one clip that runs, raises its events and poses the object's
/// descendants, fading from the pose that the clip before it left.
class Playback : public Component {
protected:
    /// A null clip is one of a second that shows the rest pose.
    void StartClip(std::shared_ptr<AnimationClip> clip, WrapMode wrap, float fade_seconds, double start_seconds = 0);
    /// Moves through the clip and raises the events passed. False if one of them started another clip or switched
    /// this component off.
    bool AdvanceClip(double clip_seconds);
    /// Advances the fade and writes the transforms.
    void ApplyPose(float seconds);

    /// Seconds since the clip's start, counted on through its loops.
    double ClipTime() const { return m_Time; }
    float ClipLength() const { return m_Clip ? m_Clip->Length : 1; }
    bool ClipRepeats() const { return m_Wrap == WrapMode::Loop || m_Wrap == WrapMode::PingPong; }
    WrapMode ClipWrap() const { return m_Wrap; }
    void SetClipWrap(WrapMode wrap);

    /// Logs an error with the object's name, once for the whole run.
    void Report(const std::string& problem) const;

    void OnCreate() override;

private:
    friend class AnimationSystem;

    /// One property of one transform that some clip played so far has moved.
    struct Channel {
        Ref<Transform> Target;
        AnimationClip::Property Animates;
        const AnimationClip::Track* Track = nullptr;  ///< Null while the running clip leaves it at rest.
        Vec4 Rest;
        Vec4 FadeStart;
        Vec4 Current;  ///< Relative to `Rest`.
    };

    /// The channel of each of a clip's tracks; -1 for a path that the object lacks.
    struct Binding {
        std::shared_ptr<AnimationClip> Clip;
        std::vector<int> Channels;
    };

    /// Called once a frame while enabled, with scaled time.
    virtual void Animate(float seconds) = 0;

    const Binding& Bind(const std::shared_ptr<AnimationClip>& clip);
    int ChannelFor(const AnimationClip::Track& track);
    bool RaiseEvents(double from, double to);
    void Raise(const AnimationEvent& event);
    float Progress() const;

    std::shared_ptr<AnimationClip> m_Clip;
    std::vector<Channel> m_Channels;
    std::vector<Binding> m_Bindings;
    double m_Time = 0;
    float m_Fade = 1;  ///< The running clip's weight.
    float m_FadeSeconds = 0;
    WrapMode m_Wrap = WrapMode::Once;
    unsigned m_StartCount = 0;
};

}  // namespace platform
