#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace platform {

/// Scene data may give a kind by these numbers as well as by name.
enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// The number by which a parameter can be set in place of its name. Never 0.
constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return hash == 0 ? 1 : static_cast<int>(hash);
}

/// The states and transitions that animators share.
class AnimatorController : public Asset {
public:
    struct Parameter {
        int Hash = 0;
        AnimatorParameterType Kind = AnimatorParameterType::Float;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

        std::size_t Parameter = 0;
        Test Comparison = Test::NotEqual;
        float Operand = 0;

        bool Holds(double value) const;
    };

    struct Transition {
        static void Describe(Type<Transition>& type);

        std::string To;
        std::vector<std::string> When;  ///< All must hold: "crawling", "!crawling", "speed > 0.1".
        std::optional<float> ExitTime;  ///< Waits for this point of the clip; 1, its end, if there is no condition.
        float Fade = 0.15f;             ///< Seconds.

        std::size_t Target = 0;
        std::vector<Condition> Conditions;
    };

    struct State {
        static void Describe(Type<State>& type);

        std::shared_ptr<AnimationClip> Clip;
        float Speed = 1;
        std::vector<Transition> Transitions;  ///< The first that applies is taken.

        std::string Name;
    };

    static void Describe(Type<AnimatorController>& type);

    const std::vector<Parameter>& Parameters() const { return m_ParameterList; }
    const std::vector<State>& States() const { return m_StateList; }
    /// Tried before a state's own, from every state but the one they lead to.
    const std::vector<Transition>& AnyStateTransitions() const { return m_AnyState; }
    /// Each once, in the order of their states' names.
    const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return m_Clips; }
    std::size_t EntryState() const { return m_EntryState; }

    std::optional<std::size_t> FindParameter(int hash) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

    void OnAfterRead(DataReader& reader) override;

private:
    void AddState(const std::string& name, State state);
    std::size_t RequireState(const std::string& name, DataReader& reader) const;
    void Link(std::vector<Transition>& transitions, DataReader& reader) const;
    Condition ParseCondition(std::string_view text, DataReader& reader) const;

    std::map<std::string, AnimatorParameterType> m_Parameters;
    std::map<std::string, State> m_States;
    std::string m_Entry;
    std::vector<Transition> m_AnyState;

    std::vector<Parameter> m_ParameterList;
    std::vector<State> m_StateList;
    std::vector<std::shared_ptr<AnimationClip>> m_Clips;
    std::size_t m_EntryState = 0;
};

}  // namespace platform
