/*
 * Turns a clip's keys, as read from scene data, into evenly spaced samples, so that playback only
 * blends two neighbours. OnAfterRead checks the length and the events, then has AddTrack fit a
 * curve to each axis and store the samples in m_Sampled. Track::Sample relies on AddTrack storing
 * at least two of them.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/scene/describe.h"

namespace platform {
namespace {

constexpr float kSamplesPerSecond = 60;
constexpr float kLongestClip = 600;

/// A slope between two others with which the curve never overshoots a key.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

/// A smooth curve through one column of the keys. Two keys give a straight line.
Curve CurveThrough(const std::vector<std::array<float, 4>>& keys, std::size_t column) {
    // Needs at least one key, or the subtraction wraps round; AddTrack returns early when there
    // are none.
    const std::size_t last = keys.size() - 1;
    const auto slope_after = [&](std::size_t i) {
        return (keys[i + 1][column] - keys[i][column]) / (keys[i + 1][0] - keys[i][0]);
    };
    const auto slope_at = [&](std::size_t i) {
        if (last == 0) return 0.0f;
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5; slopes of opposite sign give 0, so a peak stays
        // flat.
        if (i > 0 && i < last) return SlopeBetween(slope_after(i - 1), slope_after(i));
        // When the first and last values match, both ends get the same slope, so a loop passes its
        // seam without a kink.
        const bool is_closed = keys[0][column] == keys[last][column];
        return is_closed ? SlopeBetween(slope_after(last - 1), slope_after(0)) : slope_after(i == 0 ? 0 : last - 1);
    };
    Curve curve;
    for (std::size_t i = 0; i <= last; ++i)
        curve.Keys.push_back({keys[i][0], keys[i][column], slope_at(i), slope_at(i)});
    return curve;
}

Vec4 ToSample(Vec3 value, AnimationClip::Property property) {
    if (property != AnimationClip::Property::Rotation) return {value.x, value.y, value.z, 0};
    // Converted only after the curves have run over the angles: a full turn has equal quaternions
    // at both ends, and blending those would show no movement.
    const Quat rotation = Quat::Euler(value);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Fields(FIELD_AS("Call", FunctionName), FIELD(Time), FIELD_AS("String", StringParameter),
                FIELD_AS("Float", FloatParameter), FIELD_AS("Int", IntParameter), FIELD(RequiresReceiver));
}

Vec4 AnimationClip::Track::Sample(float progress) const {
    const float place = Clamp01(progress) * static_cast<float>(Samples.size() - 1);
    // Keeps a next sample available at progress 1: with 61 samples, place is 60 and before is 59,
    // so the blend lands on the last.
    const std::size_t before = std::min(static_cast<std::size_t>(place), Samples.size() - 2);
    return Lerp(Samples[before], Samples[before + 1], place - static_cast<float>(before));
}

void AnimationClip::KeyedObject::Describe(Type<KeyedObject>& type) {
    type.Fields(FIELD(Position), FIELD(Rotation), FIELD(Scale));
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Fields(FIELD(Length), FIELD(Wrap), FIELD(RootVelocity), FIELD(Events), FIELD(m_Tracks));
}

void AnimationClip::OnAfterRead(DataReader& reader) {
    if (Length <= 0 || Length > kLongestClip)
        reader.Fail("a clip must last more than 0 seconds, and ten minutes at most");
    for (const AnimationEvent& event : Events) {
        if (event.Time < 0 || event.Time > Length)
            reader.Fail("the event " + event.FunctionName + " is outside its clip");
    }
    // Stable, so events at the same time keep their written order.
    std::ranges::stable_sort(Events, {}, &AnimationEvent::Time);
    for (const auto& [path, object] : m_Tracks) {
        AddTrack(path, Property::Position, object.Position, reader);
        AddTrack(path, Property::Rotation, object.Rotation, reader);
        AddTrack(path, Property::Scale, object.Scale, reader);
    }
}

void AnimationClip::AddTrack(const std::string& path, Property property, const Keys& keys, DataReader& reader) {
    if (keys.empty()) return;
    // Equal times are refused too, because the slopes divide by the time between keys.
    if (std::ranges::adjacent_find(keys, [](const auto& a, const auto& b) { return a[0] >= b[0]; }) != keys.end()) {
        reader.Fail("the keys of " + path + " are not in order of time");
    }
    const std::array<Curve, 3> curves{CurveThrough(keys, 1), CurveThrough(keys, 2), CurveThrough(keys, 3)};
    // One key needs no curve, yet still yields the two samples that Sample requires. Otherwise a
    // clip of 0.5 seconds gets 30 steps and 31 samples.
    const int steps = keys.size() == 1 ? 1 : CeilToInt(Length * kSamplesPerSecond);
    Track& track = m_Sampled.emplace_back(Track{path, property, {}});
    for (int step = 0; step <= steps; ++step) {
        const float time = Length * static_cast<float>(step) / static_cast<float>(steps);
        track.Samples.push_back(
            ToSample({curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time)}, property));
    }
}

}  // namespace platform
