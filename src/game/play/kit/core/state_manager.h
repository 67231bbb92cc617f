#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/platform.h"

/// Values that some fields of a component take while a state of this name is on.
struct rk_State {
    static void Describe(platform::Type<rk_State>& type);

    std::string Name;
    /// Settings separated by ";" or line ends: "PositionOffset 0 0.8 0.1; MuteBob true".
    std::string Preset;
};

/// Lays the presets of the states that are on over a component's fields. Where two set the same field, the one listed
/// first wins. A field that no preset names is never touched.
class rk_StateManager {
public:
    /// The default state is what the fields hold now.
    rk_StateManager(platform::Component& component, const std::vector<rk_State>& states);

    // Both answer whether anything changed.
    bool SetState(std::string_view name, bool enabled);
    bool Reset();

    bool IsEnabled(std::string_view name) const;

private:
    using FieldValue = std::variant<bool, int, float, Vec2, Vec3, platform::Vec4>;

    struct Setting {
        void* Field;
        FieldValue Value;
    };

    struct State {
        std::string Name;
        std::vector<Setting> Settings;
        bool Enabled = false;
    };

    std::optional<Setting> ReadSetting(platform::Component& component, std::string_view line);
    void Combine() const;
    static void Apply(const std::vector<Setting>& settings);

    std::vector<State> m_States;
    std::vector<Setting> m_DefaultState;
};
