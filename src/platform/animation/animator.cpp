/*
 * Steps a state machine through each frame and moves the object by its clips' root motion. Animate
 * enters the entry state if none is entered yet, calls RunState until the frame's time is used up,
 * and last has Playback write the pose. RunState asks NextExit for the earliest transition,
 * advances the clip that far and takes it. m_State and m_Values follow the order of m_Controller's
 * lists, so a new controller needs Rewind.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/scene/describe.h"

namespace platform {
namespace {

/// Ends a frame in which states would otherwise hand on to each other for ever.
constexpr int kMostTransitionsInAFrame = 16;
/// Seconds. Only the pose is eased: the state itself is entered at once.
constexpr float kPlayFade = 0.08f;

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Fields(FIELD(m_Controller), FIELD(Speed), FIELD(ApplyRootMotion));
    type.Methods(METHOD(Play), METHOD_AS("SetFloat", SetNumberByName), METHOD_AS("SetInteger", SetNumberByName),
                 METHOD_AS("SetBool", SetBoolByName), METHOD_AS("SetTrigger", SetTriggerByName));
    type.Properties(GETTER(StateName));
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    m_Controller = std::move(controller);
    Rewind();
}

bool Animator::IsInitialized() const { return m_Controller && Object().IsActive(); }

void Animator::Play(std::string_view state) { EnterNamed(state, kPlayFade, 0); }

void Animator::CrossFade(std::string_view state, float duration, float start) {
    // ClipLength is still that of the state being left: 0.25 of a 2 second clip fades for 0.5
    // seconds.
    EnterNamed(state, duration * ClipLength(), start);
}

std::string_view Animator::StateName() const {
    return m_Controller ? std::string_view(m_Controller->States()[m_State].Name) : std::string_view();
}

void Animator::OnDisable() {
    // Disabling the component alone keeps its state and values, so it can go on from there.
    if (!Object().IsActive()) Rewind();
}

void Animator::Rewind() {
    m_Values.assign(m_Controller ? m_Controller->Parameters().size() : 0, 0);
    m_State = m_Controller ? m_Controller->EntryState() : 0;
    m_HasEntered = false;
}

void Animator::Animate(float seconds) {
    if (!m_Controller || m_IsInPlayback) return;
    // Play may have entered a state before the first frame; the entry state is then skipped.
    if (!m_HasEntered) Enter(m_State, 0);
    double remaining = seconds * Speed;
    for (int i = 0; i < kMostTransitionsInAFrame && remaining > 0; ++i) remaining = RunState(remaining);
    // An event's method may have switched the animator off. The fade runs on the frame's time,
    // untouched by Speed.
    if (IsActiveAndEnabled()) ApplyPose(seconds);
}

void Animator::Enter(std::size_t state, float fade_seconds, float start) {
    const std::shared_ptr<AnimationClip>& clip = m_Controller->States()[state].Clip;
    m_State = state;
    m_HasEntered = true;
    StartClip(clip, WrapMode::Default, fade_seconds, clip ? start * clip->Length : start);
}

void Animator::EnterNamed(std::string_view state, float fade_seconds, float start) {
    if (!m_Controller) return;
    if (const auto index = m_Controller->FindState(state)) return Enter(*index, fade_seconds, start);
    Report("the animator has no state " + std::string(state));
}

double Animator::RunState(double seconds) {
    const State& state = m_Controller->States()[m_State];
    const double speed = std::max(state.Speed, 0.0f);
    const Exit exit = NextExit(seconds * speed);
    // Comes before AdvanceClip because it measures from the clip time at which the step begins.
    MoveRoot(state, exit.ClipSeconds);
    // An event's method may have set another controller, which clears m_HasEntered; exit.Way could
    // then point into one that is gone.
    if (!AdvanceClip(exit.ClipSeconds) || !exit.Way || !m_HasEntered) return 0;
    Take(*exit.Way);
    // Converts back from clip time: at speed 2 with 0.1 seconds given, an exit 0.05 into the clip
    // uses 0.025 and leaves 0.075. An exit at 0 skips the division, as speed may be 0.
    return exit.ClipSeconds > 0 ? seconds - exit.ClipSeconds / speed : seconds;
}

Animator::Exit Animator::NextExit(double within_clip_seconds) const {
    Exit exit{nullptr, within_clip_seconds};
    const auto consider = [&](const Transition& transition) {
        if (!Allows(transition)) return;
        const double until = ClipSecondsUntil(transition);
        // The earliest exit wins, and of equal ones the first considered, so those from any state
        // go first. One due exactly at the end of the step still counts.
        if (until < exit.ClipSeconds || (until == exit.ClipSeconds && !exit.Way)) exit = {&transition, until};
    };
    for (const Transition& transition : m_Controller->AnyStateTransitions()) {
        if (transition.Target != m_State) consider(transition);
    }
    for (const Transition& transition : m_Controller->States()[m_State].Transitions) consider(transition);
    return exit;
}

// In a clip that repeats, an exit time within the clip comes round again in every loop.
double Animator::ClipSecondsUntil(const Transition& transition) const {
    if (!transition.ExitTime) return 0;
    const double length = ClipLength();
    const double until = *transition.ExitTime * length - ClipTime();
    if (until >= 0) return until;
    // In a looping clip of 2 seconds at 1.9, an exit time of 0.75 gives 1.5 - 1.9 = -0.4, and one
    // loop more makes 1.6. An exit time above 1, or one in a clip that doesn't repeat, is due at
    // once when passed.
    return ClipRepeats() && *transition.ExitTime <= 1 ? until - std::floor(until / length) * length : 0;
}

bool Animator::Allows(const Transition& transition) const {
    return std::ranges::all_of(transition.Conditions,
                               [&](const auto& condition) { return condition.Holds(m_Values[condition.Parameter]); });
}

void Animator::Take(const Transition& transition) {
    // Triggers that this transition doesn't test stay set.
    for (const AnimatorController::Condition& condition : transition.Conditions) {
        const AnimatorParameterType kind = m_Controller->Parameters()[condition.Parameter].Kind;
        if (kind == AnimatorParameterType::Trigger) m_Values[condition.Parameter] = 0;
    }
    Enter(transition.Target, transition.Fade);
}

void Animator::MoveRoot(const State& state, double clip_seconds) {
    if (!ApplyRootMotion || !state.Clip || state.Clip->RootVelocity == Vec3::Zero()) return;
    // A clip that doesn't repeat moves the object only up to its end: at 0.9 of 1 second, a step
    // of 0.3 moves it for 0.1.
    const double moving = ClipRepeats() ? clip_seconds : Clamp(ClipLength() - ClipTime(), 0, clip_seconds);
    GetTransform().Translate(state.Clip->RootVelocity * static_cast<float>(moving));
}

std::optional<std::size_t> Animator::IndexOf(AnimatorKey key) const {
    if (!m_Controller) return std::nullopt;
    const std::optional<std::size_t> index = m_Controller->FindParameter(key.Hash);
    if (!index) {
        Report("the animator has no parameter " +
               (key.Name.empty() ? std::to_string(key.Hash) : std::string(key.Name)));
    }
    return index;
}

double Animator::Read(AnimatorKey key) const {
    const std::optional<std::size_t> index = IndexOf(key);
    return index ? m_Values[*index] : 0;
}

void Animator::Write(AnimatorKey key, double value) {
    if (const std::optional<std::size_t> index = IndexOf(key)) m_Values[*index] = value;
}

}  // namespace platform
