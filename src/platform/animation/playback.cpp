/*
 * Runs one clip per component and turns it into transforms and method calls. AnimationSystem calls
 * Animate on the enabled playbacks once a frame; the derived class then uses AdvanceClip to move
 * the time and raise events, and ApplyPose to write the pose. StartClip points channels at the new
 * clip's tracks. Channels outlive the clip that made them and hold offsets from a rest pose, so
 * one clip can fade into the next and properties that it doesn't move return to rest.
 */
#include "platform/animation/playback.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// Animates every enabled playback, oldest first.
class AnimationSystem : public System {
public:
    void Animate() override {
        std::erase_if(Playbacks, [](const Playback* each) { return !each; });
        // An event's method may create playbacks, which can move the vector's storage, so the loop
        // goes by index; new ones wait for the next frame. It may also destroy one, hence the test
        // for null.
        for (std::size_t i = 0, count = Playbacks.size(); i < count; ++i) {
            Playback* playback = Playbacks[i];
            if (playback && playback->IsActiveAndEnabled()) playback->Animate(FrameTime());
        }
    }

    /// Each text that an event has passed, made once: a text held as a `Value` lives on the heap.
    const Value& TextArgument(const std::string& text) {
        const auto known = m_TextArguments.find(text);
        // A map's nodes stay put, so the reference holds while later texts are added.
        return known != m_TextArguments.end() ? known->second : m_TextArguments.emplace(text, text).first->second;
    }

    std::vector<Ref<Playback>> Playbacks;
    std::set<std::string> Reported;

private:
    std::map<std::string, Value, std::less<>> m_TextArguments;
};

namespace {

using ClipProperty = AnimationClip::Property;

/// Seconds. Keeps an event at either end of a clip inside its own loop.
constexpr double kEventMargin = 1e-6;
/// Further loops raise no events, so that no speed can stall a frame.
constexpr int kMostLoopsPerFrame = 100;

/// The offset that leaves a property at rest.
constexpr Vec4 NeutralOffset(ClipProperty property) {
    // Scale multiplies the rest value, position is added to it, and a quaternion with w at 1 turns
    // nothing.
    if (property == ClipProperty::Scale) return {1, 1, 1, 0};
    return {0, 0, 0, property == ClipProperty::Rotation ? 1.0f : 0.0f};
}

constexpr Vec3 AsVec3(Vec4 v) { return {v.x, v.y, v.z}; }
constexpr Quat AsQuat(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

Vec4 ReadClipProperty(const Transform& transform, ClipProperty property) {
    const Quat rotation = transform.LocalRotation();
    if (property == ClipProperty::Rotation) return {rotation.x, rotation.y, rotation.z, rotation.w};
    const Vec3 value = property == ClipProperty::Position ? transform.LocalPosition() : transform.LocalScale();
    return {value.x, value.y, value.z, 0};
}

void WriteClipProperty(Transform& transform, ClipProperty property, Vec4 rest, Vec4 offset) {
    switch (property) {
        case ClipProperty::Position: transform.SetLocalPosition(AsVec3(rest + offset)); break;
        case ClipProperty::Rotation: transform.SetLocalRotation(AsQuat(rest) * AsQuat(offset)); break;
        case ClipProperty::Scale: transform.SetLocalScale(Scale(AsVec3(rest), AsVec3(offset))); break;
    }
}

Vec4 BlendOffsets(Vec4 from, Vec4 to, float weight, ClipProperty property) {
    // A quaternion and its negative are the same rotation. A negative dot product means the blend
    // would go the long way round, so one side is flipped.
    const bool is_long_way = property == ClipProperty::Rotation && Dot(AsQuat(from), AsQuat(to)) < 0;
    return Lerp(is_long_way ? from * -1 : from, to, weight);
}

/// The first of the event's parameters that a method takes; a method without parameters takes any.
bool CallEventMethod(Component& receiver, const AnimationEvent& event) {
    if (!receiver.GetType().HasMethod(event.FunctionName)) return false;
    const Value number(event.FloatParameter);
    const Value whole_number(event.IntParameter);
    const std::array<const Value*, 3> arguments{&Engine::State<AnimationSystem>().TextArgument(event.StringParameter),
                                                &number, &whole_number};
    return std::ranges::any_of(arguments, [&](const Value* argument) {
        return receiver.CallMethod(event.FunctionName, {argument, 1}).has_value();
    });
}

}  // namespace

void Playback::OnCreate() { Engine::State<AnimationSystem>().Playbacks.emplace_back(this); }

void Playback::Report(const std::string& problem) const {
    // The object's path isn't part of the key, so the same problem on a second object stays
    // silent.
    if (Engine::State<AnimationSystem>().Reported.insert(problem).second) LogError(Object().Path() + ": " + problem);
}

void Playback::StartClip(std::shared_ptr<AnimationClip> clip, WrapMode wrap, float fade_seconds, double start_seconds) {
    // Set before SetClipWrap, which reads the clip's own wrap for Default.
    m_Clip = std::move(clip);
    SetClipWrap(wrap);
    m_Time = start_seconds;
    m_FadeSeconds = fade_seconds;
    m_Fade = fade_seconds > 0 ? 0 : 1;
    ++m_StartCount;

    for (Channel& channel : m_Channels) {
        // A fade that is cut short goes on from the pose last shown, not from that of either clip.
        channel.FadeStart = channel.Current;
        channel.Track = nullptr;
    }
    if (!m_Clip) return;
    const std::vector<int>& channels = Bind(m_Clip).Channels;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i] >= 0) m_Channels[channels[i]].Track = &m_Clip->Tracks()[i];
    }
}

void Playback::SetClipWrap(WrapMode wrap) { m_Wrap = wrap == WrapMode::Default && m_Clip ? m_Clip->Wrap : wrap; }

const Playback::Binding& Playback::Bind(const std::shared_ptr<AnimationClip>& clip) {
    // Paths are looked up once per clip. The binding keeps the clip alive, and with it the tracks
    // that channels point at.
    const auto known = std::ranges::find(m_Bindings, clip, &Binding::Clip);
    if (known != m_Bindings.end()) return *known;
    Binding& binding = m_Bindings.emplace_back(Binding{clip, {}});
    for (const AnimationClip::Track& track : clip->Tracks()) binding.Channels.push_back(ChannelFor(track));
    return binding;
}

int Playback::ChannelFor(const AnimationClip::Track& track) {
    const SceneObject* object = track.Path == "." ? &Object() : Object().FindChild(track.Path);
    if (!object) return -1;
    Transform& target = object->GetTransform();
    for (std::size_t i = 0; i < m_Channels.size(); ++i) {
        if (m_Channels[i].Target == &target && m_Channels[i].Animates == track.Animates) return static_cast<int>(i);
    }
    const Vec4 neutral = NeutralOffset(track.Animates);
    // Rest is read here, before this playback has moved the property, and isn't read again.
    m_Channels.push_back(
        {&target, track.Animates, nullptr, ReadClipProperty(target, track.Animates), neutral, neutral});
    return static_cast<int>(m_Channels.size()) - 1;
}

bool Playback::AdvanceClip(double clip_seconds) {
    // The time moves before events are raised, so if one of them starts another clip, that clip's
    // start time stands.
    const double from = std::exchange(m_Time, m_Time + clip_seconds);
    if (!m_Clip || m_Clip->Events.empty() || clip_seconds <= 0) return true;
    return RaiseEvents(from, m_Time);
}

bool Playback::RaiseEvents(double from, double to) {
    const AnimationClip& clip = *m_Clip;  // Its binding keeps it alive.
    const unsigned start_count = m_StartCount;
    // A ping-pong period covers the way there and back. Event times fall in its first half, so
    // they are raised on the way there alone.
    const double period = clip.Length * (m_Wrap == WrapMode::PingPong ? 2 : 1);
    const double first_loop = ClipRepeats() ? std::trunc(from / period) : 0;
    const double last_loop = ClipRepeats() ? std::trunc(to / period) : 0;
    for (int passed = 0; passed < kMostLoopsPerFrame && first_loop + passed <= last_loop; ++passed) {
        const double loop = first_loop + passed;
        for (std::size_t i = 0; i < clip.Events.size(); ++i) {
            const double time =
                loop * period + Clamp<double>(clip.Events[i].Time, kEventMargin, clip.Length - kEventMargin);
            // The step excludes its start and includes its end, so steps that follow each other
            // don't raise an event twice. In a looping clip of 1 second with an event at 0.5, a
            // step from 0.8 to 2.6 raises it at 1.5 and 2.5.
            if (time <= from || time > to) continue;
            Raise(clip.Events[i]);
            // The count shows a restart even when the same clip is started again.
            if (m_StartCount != start_count || !IsActiveAndEnabled()) return false;
        }
    }
    return true;
}

void Playback::Raise(const AnimationEvent& event) {
    bool is_received = false;
    Object().ForEachComponent([&](Component& each) { is_received |= CallEventMethod(each, event); });
    if (!is_received && event.RequiresReceiver)
        Report("no component has the animation event's method " + event.FunctionName);
}

float Playback::Progress() const {
    const double loops = m_Time / ClipLength();
    // Floor, not truncation, so time run backwards wraps too: -0.25 loops gives 0.75.
    if (m_Wrap == WrapMode::Loop) return static_cast<float>(loops - std::floor(loops));
    return m_Wrap == WrapMode::PingPong ? PingPong(static_cast<float>(loops), 1) : static_cast<float>(loops);
}

void Playback::ApplyPose(float seconds) {
    // m_Fade is below 1 only after a start with fade seconds above 0, so this doesn't divide by 0.
    // With a fade of 0.2 seconds, a frame of 0.05 adds 0.25.
    if (m_Fade < 1) m_Fade = Clamp01(m_Fade + seconds / m_FadeSeconds);
    const float progress = Progress();
    // In a crowd the limbs have left the cache since the last frame; asked for together, they arrive together.
    for (const Channel& channel : m_Channels) __builtin_prefetch(channel.Target.Get());
    for (Channel& channel : m_Channels) {
        Vec4 offset = channel.Track ? channel.Track->Sample(progress) : NeutralOffset(channel.Animates);
        if (m_Fade < 1) offset = BlendOffsets(channel.FadeStart, offset, m_Fade, channel.Animates);
        // An offset that hasn't changed isn't written, so it doesn't undo what other code did to
        // the transform.
        if (offset == channel.Current || !channel.Target) continue;
        channel.Current = offset;
        WriteClipProperty(*channel.Target, channel.Animates, channel.Rest, offset);
    }
}

}  // namespace platform
