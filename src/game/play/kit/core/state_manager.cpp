/*
 * Turns preset text into typed values and writes them into a component's fields as states go on
 * and off. The constructor resolves each line to a field address, recording the field's present
 * value as the default and the parsed one as the state's setting. Each real change then goes
 * through Combine, which rebuilds all the named fields from the defaults up. The addresses are
 * raw, so the component must stay in place for as long as the manager is used.
 */
#include "game/play/kit/core/state_manager.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "game/play/kit/core/utility.h"
#include "platform/math/format.h"
#include "platform/scene/describe.h"

namespace {

using PresetWords = std::span<const std::string_view>;

// Runs of separators count as one and empty pieces are dropped, so "a;;b;" gives two. The pieces
// are views into the text, which must outlive them.
std::vector<std::string_view> SplitPreset(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0, start; (start = text.find_first_not_of(separators, end)) != text.npos;) {
        end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
    }
    return pieces;
}

// The number of words must match exactly. On failure, earlier targets may already be overwritten,
// so a caller must discard the value.
bool ParseFloats(PresetWords words, std::initializer_list<float*> targets) {
    if (words.size() != targets.size()) return false;
    auto word = words.begin();
    for (float* target : targets) {
        const std::optional<float> number = platform::ParseFloat(*word++);
        if (!number || !std::isfinite(*number)) return false;
        *target = *number;
    }
    return true;
}

bool ParsePresetValue(PresetWords words, bool& value) {
    // The result tells whether the word was readable, while the value tells which it was: "false"
    // gives a false value but a true result.
    value = words.size() == 1 && words[0] == "true";
    return value || (words.size() == 1 && words[0] == "false");
}

bool ParsePresetValue(PresetWords words, int& value) {
    const std::optional<int> number = words.size() == 1 ? platform::ParseInt(words[0]) : std::nullopt;
    value = number.value_or(0);
    return number.has_value();
}

bool ParsePresetValue(PresetWords words, float& value) { return ParseFloats(words, {&value}); }
bool ParsePresetValue(PresetWords words, Vec2& v) { return ParseFloats(words, {&v.x, &v.y}); }
bool ParsePresetValue(PresetWords words, Vec3& v) { return ParseFloats(words, {&v.x, &v.y, &v.z}); }
bool ParsePresetValue(PresetWords words, platform::Vec4& v) { return ParseFloats(words, {&v.x, &v.y, &v.z, &v.w}); }

/// False for a field that is missing or of none of the variant's types.
template <class... Types>
bool ReadPresetField(const platform::FieldAccess& field, std::variant<Types...>& value) {
    // Tries the variant's types in order and stops at the first that fits the field. This also
    // fixes which type the preset words are parsed as.
    return ((field.As<Types>() && (value = *field.As<Types>(), true)) || ...);
}

}  // namespace

void rk_State::Describe(platform::Type<rk_State>& type) { type.Fields(FIELD(Name), FIELD(Preset)); }

rk_StateManager::rk_StateManager(platform::Component& component, const std::vector<rk_State>& states) {
    for (const rk_State& source : states) {
        State& state = m_States.emplace_back(State{source.Name, {}});
        for (const std::string_view line : SplitPreset(source.Preset, ";\n")) {
            if (const auto setting = ReadSetting(component, line)) state.Settings.push_back(*setting);
        }
    }
}

std::optional<rk_StateManager::Setting> rk_StateManager::ReadSetting(platform::Component& component,
                                                                     std::string_view line) {
    const std::vector<std::string_view> words = SplitPreset(line, " \t\r");
    if (words.empty()) return std::nullopt;

    const platform::FieldAccess field = component.FindField(words.front());
    Setting setting{field.Address, {}};
    if (ReadPresetField(field, setting.Value)) {
        // Recorded before parsing, while the value is still the field's own. A field named by
        // several states is recorded each time with the same value, since no state is applied
        // during construction.
        m_DefaultState.push_back(setting);
        // The overload follows the type now held: for a Vec3 field, "PositionOffset 0 0.8 0.1"
        // leaves three words after the name, one per axis.
        const auto parse = [&](auto& value) { return ParsePresetValue(std::span(words).subspan(1), value); };
        if (std::visit(parse, setting.Value)) return setting;
    }
    platform::LogError("Error: (" + rk_Utility::TextOf(component) + ") Can't read the preset line '" +
                       std::string(line) + "'.");
    return std::nullopt;
}

bool rk_StateManager::SetState(std::string_view name, bool enabled) {
    const auto state = std::ranges::find(m_States, name, &State::Name);
    // An unknown name counts as no change, so callers don't refresh for it.
    if (state == m_States.end() || state->Enabled == enabled) return false;
    state->Enabled = enabled;
    Combine();
    return true;
}

bool rk_StateManager::Reset() {
    if (std::ranges::none_of(m_States, &State::Enabled)) return false;
    for (State& state : m_States) state.Enabled = false;
    Combine();
    return true;
}

bool rk_StateManager::IsEnabled(std::string_view name) const {
    const auto state = std::ranges::find(m_States, name, &State::Name);
    return state != m_States.end() && state->Enabled;
}

void rk_StateManager::Combine() const {
    // The defaults go first to undo states that were switched off. The states follow from last to
    // first, so the one listed first writes last and wins. Anything else written to these fields
    // meanwhile is lost.
    Apply(m_DefaultState);
    for (auto state = m_States.rbegin(); state != m_States.rend(); ++state) {
        if (state->Enabled) Apply(state->Settings);
    }
}

void rk_StateManager::Apply(const std::vector<Setting>& settings) {
    for (const Setting& setting : settings) {
        // The cast holds because the value's type was taken from the field itself in ReadSetting.
        std::visit([&]<class T>(const T& value) { *static_cast<T*>(setting.Field) = value; }, setting.Value);
    }
}
