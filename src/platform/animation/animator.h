#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/playback.h"

namespace platform {

/// A parameter, by its name or its `AnimatorHash`.
struct AnimatorKey {
    constexpr AnimatorKey(int hash) : Hash(hash) {}
    constexpr AnimatorKey(std::string_view name) : Hash(AnimatorHash(name)), Name(name) {}
    constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}

    int Hash;
    std::string_view Name;
};

/// Runs a controller's states. Parameters start at 0, and deactivating the object puts everything back to the start.
/// A name that the controller lacks is an error; without a controller every call does nothing.
class Animator : public Playback {
public:
    static void Describe(Type<Animator>& type);

    float Speed = 1;
    bool ApplyRootMotion = false;

    const std::shared_ptr<AnimatorController>& Controller() const { return m_Controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);
    /// It has a controller and its object is active.
    bool IsInitialized() const;

    float GetFloat(AnimatorKey key) const { return static_cast<float>(Read(key)); }
    int GetInteger(AnimatorKey key) const { return TruncateToInt(Read(key)); }
    bool GetBool(AnimatorKey key) const { return Read(key) != 0; }
    void SetFloat(AnimatorKey key, float value) { Write(key, value); }
    void SetInteger(AnimatorKey key, int value) { Write(key, value); }
    void SetBool(AnimatorKey key, bool value) { Write(key, value ? 1 : 0); }
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorKey key) { Write(key, 1); }

    /// Enters the state at once, from its start.
    void Play(std::string_view state);
    /// Both `duration` and `start` are parts of a clip's length: of the state left and of the state entered.
    void CrossFade(std::string_view state, float duration, float start = 0);

    /// Empty without a controller.
    std::string_view StateName() const;
    /// 0 at the start of the state's clip and 1 at its end, counted on through loops.
    float NormalizedTime() const { return static_cast<float>(ClipTime() / ClipLength()); }

    // In playback mode the animator holds its state and pose.
    void StartPlayback() { m_IsInPlayback = true; }
    void StopPlayback() { m_IsInPlayback = false; }

protected:
    void OnAfterRead() override { Rewind(); }
    void OnDisable() override;

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    struct Exit {
        const Transition* Way = nullptr;
        double ClipSeconds = 0;  ///< Until it is taken.
    };

    void Animate(float seconds) override;
    void Rewind();
    void Enter(std::size_t state, float fade_seconds, float start = 0);
    void EnterNamed(std::string_view state, float fade_seconds, float start);
    /// Runs the state until it is left or the time is up, and gives the seconds that remain.
    double RunState(double seconds);
    Exit NextExit(double within_clip_seconds) const;
    double ClipSecondsUntil(const Transition& transition) const;
    bool Allows(const Transition& transition) const;
    void Take(const Transition& transition);
    void MoveRoot(const State& state, double clip_seconds);

    std::optional<std::size_t> IndexOf(AnimatorKey key) const;
    double Read(AnimatorKey key) const;
    void Write(AnimatorKey key, double value);

    // For calls by name, which carry texts.
    void SetNumberByName(const std::string& name, float value) { SetFloat(name, value); }
    void SetBoolByName(const std::string& name, bool value) { SetBool(name, value); }
    void SetTriggerByName(const std::string& name) { SetTrigger(name); }

    std::shared_ptr<AnimatorController> m_Controller;
    std::vector<double> m_Values;
    std::size_t m_State = 0;
    bool m_HasEntered = false;
    bool m_IsInPlayback = false;
};

}  // namespace platform
