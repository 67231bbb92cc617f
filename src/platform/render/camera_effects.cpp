/*
 * Advances timed camera shakes and sums them into one set of angles. A start call puts a shake in
 * the list and hands the same object back, so the caller can change or fade it while it runs.
 * Animate moves the shakes on by the frame time and then drops those that are over; Angles just
 * reads them.
 */
#include "platform/render/camera_effects.h"

#include "platform/math/noise.h"
#include "platform/scene/describe.h"

namespace platform {

void SwirlFilter::Describe(Type<SwirlFilter>& type) { type.Fields(FIELD(HoleSize)); }

void FlashColorFilter::Describe(Type<FlashColorFilter>& type) { type.Fields(FIELD_AS("Color", Tint)); }

void CameraShake::FadeOut(float seconds) {
    m_FadeOut = seconds;
    m_IsFadingOut = true;
}

void CameraShake::Advance(float seconds) {
    const float fade = m_IsFadingOut ? m_FadeOut : m_FadeIn;
    // The rate is for the full range, so at half strength a fade-out of 2 seconds takes 1. A fade
    // of 0 jumps straight to the target and avoids a division by zero.
    m_Strength = MoveTowards(m_Strength, m_IsFadingOut ? 0 : 1, fade > 0 ? seconds / fade : 1);
    m_Phase += seconds * Frequency;
    if (!m_IsSustained && m_Strength >= 1) m_IsFadingOut = true;
}

std::shared_ptr<CameraShake> CameraShakes::StartLasting(float magnitude, float frequency, float fade_in) {
    std::shared_ptr<CameraShake> shake = StartBrief(magnitude, frequency, fade_in, 0);
    shake->m_IsSustained = true;
    return shake;
}

std::shared_ptr<CameraShake> CameraShakes::StartBrief(float magnitude, float frequency, float fade_in, float fade_out) {
    auto shake = std::make_shared<CameraShake>();
    shake->Magnitude = magnitude;
    shake->Frequency = frequency;
    shake->m_FadeIn = fade_in;
    shake->m_FadeOut = fade_out;
    return m_Shakes.emplace_back(std::move(shake));
}

Vec3 CameraShakes::Angles() const {
    Vec3 angles;
    for (const auto& shake : m_Shakes) {
        // Noise of 0..1 becomes a swing of -1..1; a lane per axis keeps the three from moving in
        // step.
        const auto swing = [&](float lane) { return PerlinNoise(shake->m_Phase, lane) * 2 - 1; };
        angles += Vec3(swing(0.3f), swing(7.6f), swing(15.4f)) * shake->Magnitude * shake->Strength();
    }
    return angles;
}

void CameraShakes::Animate() {
    for (const auto& shake : m_Shakes) shake->Advance(FrameTime());
    std::erase_if(m_Shakes, [](const auto& shake) { return shake->IsOver(); });
}

}  // namespace platform
