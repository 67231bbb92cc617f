/*
 * Plays one named clip at a time. AddClip fills the states, CrossFade makes one of them m_Playing
 * and starts its clip, and Animate advances and poses it each frame until it ends or is stopped.
 * m_Playing points at a state that m_States owns.
 */
#include "platform/animation/clip_player.h"

#include "platform/scene/describe.h"

namespace platform {

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Fields(FIELD(m_Clips), FIELD(PlayOnEnable));
    type.Methods(OVERLOAD(Play), OVERLOAD(Play, std::string_view), METHOD(Stop));
    type.Properties(GETTER(IsPlaying));
}

AnimationState* ClipPlayer::FindState(std::string_view name) const {
    for (const auto& state : m_States) {
        if (state->Name == name) return state.get();
    }
    return nullptr;
}

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    AnimationState* state = FindState(name);
    if (!state) state = m_States.emplace_back(std::make_unique<AnimationState>()).get();
    // Without the stop, CrossFade would find the state already playing and not start the new clip.
    if (state == m_Playing && state->Clip != clip) Stop();
    state->Name = std::move(name);
    state->Clip = std::move(clip);
}

void ClipPlayer::Play() {
    if (!m_States.empty()) Play(m_States.front()->Name);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    AnimationState* state = FindState(name);
    if (!state) return Report("the clip player has no state " + std::string(name));
    if (state == m_Playing) return;
    m_Playing = state;
    // At a negative speed the clip runs from its end down to 0.
    StartClip(state->Clip, state->Wrap, seconds, state->Speed < 0 ? state->Clip->Length : 0);
}

void ClipPlayer::OnAfterRead() {
    for (const auto& clip : m_Clips) {
        if (clip) AddClip(clip, clip->Name());
    }
}

void ClipPlayer::OnEnable() {
    if (PlayOnEnable) Play();
}

void ClipPlayer::Animate(float seconds) {
    if (!m_Playing) return;
    // Copied, since an event's method may call Stop and leave m_Playing null.
    const float speed = m_Playing->Speed;
    SetClipWrap(m_Playing->Wrap);
    if (!AdvanceClip(seconds * speed)) return;
    ApplyPose(seconds);

    const bool is_past_end = speed < 0 ? ClipTime() <= 0 : ClipTime() >= ClipLength();
    // With HoldEnd, IsPlaying stays true past the end.
    if (is_past_end && !ClipRepeats() && ClipWrap() != WrapMode::HoldEnd) Stop();
}

}  // namespace platform
