#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/playback.h"

namespace platform {

/// A clip as one clip player knows it.
struct AnimationState {
    std::string Name;
    std::shared_ptr<AnimationClip> Clip;
    WrapMode Wrap = WrapMode::Default;
    float Speed = 1;
};

/// The older and simpler way to animate: clips that code plays by name, one at a time.
class ClipPlayer : public Playback {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// Plays the default clip, which is the first, whenever the player is enabled.
    bool PlayOnEnable = false;

    /// In the order added. A state stays at its address for as long as the player lives.
    const std::vector<std::unique_ptr<AnimationState>>& States() const { return m_States; }
    int ClipCount() const { return static_cast<int>(m_States.size()); }
    AnimationState* FindState(std::string_view name) const;
    /// A state of that name that is already there takes the new clip. Null is ignored.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);

    // A state that is already playing goes on. A name that the player lacks is an error.
    void Play();
    void Play(std::string_view name) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float seconds = 0.3f);
    /// Leaves the pose as it is.
    void Stop() { m_Playing = nullptr; }

    bool IsPlaying() const { return m_Playing != nullptr; }
    /// Null while nothing plays.
    const AnimationState* PlayingState() const { return m_Playing; }

protected:
    void OnAfterRead() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Animate(float seconds) override;

    std::vector<std::shared_ptr<AnimationClip>> m_Clips;
    std::vector<std::unique_ptr<AnimationState>> m_States;
    AnimationState* m_Playing = nullptr;
};

}  // namespace platform
