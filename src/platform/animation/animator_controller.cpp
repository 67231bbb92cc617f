/*
 * Turns a controller read as names and texts into lists that animators walk by index, and answers
 * lookups in them. OnAfterRead fills the parameters and states first, since Link resolves each
 * transition's To and When against them. The positions found also index an animator's values and
 * states, so the lists must keep their order afterwards.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/scene/describe.h"

namespace platform {
namespace {

using ConditionTest = AnimatorController::Condition::Test;

// The space at the end keeps " < " from matching " <= ", so the order of the rows is free.
constexpr std::pair<std::string_view, ConditionTest> kConditionOperators[] = {
    {" == ", ConditionTest::Equal},       {" != ", ConditionTest::NotEqual}, {" < ", ConditionTest::Less},
    {" <= ", ConditionTest::LessOrEqual}, {" > ", ConditionTest::Greater},   {" >= ", ConditionTest::GreaterOrEqual},
};

/// Reads the end of a condition, such as " > 0.5". Its number is finite.
bool ReadComparison(std::string_view text, AnimatorController::Condition& condition) {
    for (const auto& [spelling, test] : kConditionOperators) {
        if (!text.starts_with(spelling)) continue;
        condition.Comparison = test;
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data() + spelling.size(), end, condition.Operand);
        // from_chars also takes "inf" and "nan", and stops at the first character it can't use,
        // hence the isfinite test and the comparison with end: " > 0.5x" fails.
        return parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(condition.Operand);
    }
    return false;
}

}  // namespace

// Operand is a float, and so is what SetFloat stores, so 0.1 in a condition equals 0.1 set by code
// even though the value is held as a double.
bool AnimatorController::Condition::Holds(double value) const {
    switch (Comparison) {
        case Test::Equal: return value == Operand;
        case Test::NotEqual: return value != Operand;
        case Test::Less: return value < Operand;
        case Test::LessOrEqual: return value <= Operand;
        case Test::Greater: return value > Operand;
        case Test::GreaterOrEqual: return value >= Operand;
    }
    return false;
}

// Target and Conditions are left out, as Link derives them.
void AnimatorController::Transition::Describe(Type<Transition>& type) {
    type.Fields(FIELD(To), FIELD(When), FIELD(ExitTime), FIELD(Fade));
}

void AnimatorController::State::Describe(Type<State>& type) {
    type.Fields(FIELD(Clip), FIELD(Speed), FIELD(Transitions));
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Fields(FIELD(m_Parameters), FIELD(m_States), FIELD(m_Entry), FIELD(m_AnyState));
}

std::optional<std::size_t> AnimatorController::FindParameter(int hash) const {
    const auto found = std::ranges::find(m_ParameterList, hash, &Parameter::Hash);
    if (found == m_ParameterList.end()) return std::nullopt;
    return found - m_ParameterList.begin();
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(m_StateList, name, &State::Name);
    if (found == m_StateList.end()) return std::nullopt;
    return found - m_StateList.begin();
}

void AnimatorController::OnAfterRead(DataReader& reader) {
    for (const auto& [name, kind] : m_Parameters) m_ParameterList.push_back({AnimatorHash(name), kind});
    for (auto& [name, state] : m_States) AddState(name, std::move(state));
    m_States.clear();

    // Entry must name a state, so a controller that gets past this has at least one for an
    // animator to index.
    m_EntryState = RequireState(m_Entry, reader);
    Link(m_AnyState, reader);
    for (State& state : m_StateList) Link(state.Transitions, reader);
}

void AnimatorController::AddState(const std::string& name, State state) {
    state.Name = name;
    // A clip without a name takes that of the first state to use it, in name order.
    if (state.Clip && state.Clip->Name().empty()) state.Clip->SetName(name);
    if (state.Clip && std::ranges::count(m_Clips, state.Clip) == 0) m_Clips.push_back(state.Clip);
    m_StateList.push_back(std::move(state));
}

std::size_t AnimatorController::RequireState(const std::string& name, DataReader& reader) const {
    const std::optional<std::size_t> state = FindState(name);
    if (!state)
        reader.Fail(name.empty() ? "the Entry and each transition's To must name a state"
                                 : "no state is named " + name);
    // Relies on Fail not returning when no state was found.
    return *state;
}

void AnimatorController::Link(std::vector<Transition>& transitions, DataReader& reader) const {
    for (Transition& transition : transitions) {
        transition.Target = RequireState(transition.To, reader);
        for (const std::string& text : transition.When) transition.Conditions.push_back(ParseCondition(text, reader));
        // Without this the transition would be taken as soon as the state is entered, before its
        // clip has run.
        if (transition.When.empty() && !transition.ExitTime) transition.ExitTime = 1;
    }
}

AnimatorController::Condition AnimatorController::ParseCondition(std::string_view text, DataReader& reader) const {
    Condition condition;
    // "speed > 0.1" splits into "speed" and " > 0.1". Without a space the name is the whole text,
    // and the defaults of Condition make "crawling" mean not equal to 0.
    std::string_view name = text.substr(0, text.find(' '));
    if (name.size() < text.size()) {
        if (!ReadComparison(text.substr(name.size()), condition)) reader.Fail("not a condition: " + std::string(text));
    } else if (name.starts_with('!')) {
        name.remove_prefix(1);
        // Operand is still 0, so "!crawling" holds while the value is 0.
        condition.Comparison = Condition::Test::Equal;
    }
    const std::optional<std::size_t> parameter = FindParameter(AnimatorHash(name));
    if (!parameter) reader.Fail("no parameter is named " + std::string(name));
    condition.Parameter = *parameter;
    return condition;
}

}  // namespace platform
