#pragma once

// Stepping through the enabled entries of a list, as modes do with their rules and patrols with their waypoints.

#include <algorithm>
#include <iterator>
#include <memory>

#include "creatures/enum_types.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Utilities {

inline constexpr auto kIsEnabled = [](const auto& entry) { return entry && entry->Enabled; };

template <class T>
int CountEnabled(const SettingsList<T>& list) {
    return static_cast<int>(std::ranges::count_if(list, kIsEnabled));
}

template <class T>
SettingsList<T> EnabledEntries(const SettingsList<T>& list) {
    SettingsList<T> enabled;
    std::ranges::copy_if(list, std::back_inserter(enabled), kIsEnabled);
    return enabled;
}

/// `EnabledEntries(list)[index]` without making that list. Null for an index outside it.
template <class T>
std::shared_ptr<T> EnabledEntry(const SettingsList<T>& list, int index) {
    for (const std::shared_ptr<T>& entry : list) {
        if (kIsEnabled(entry) && index-- == 0) return entry;
    }
    return nullptr;
}

/// The index that follows `current` in a list of `count` entries, at least one. The answer lies inside the list even
/// when `current` no longer does. PINGPONG turns `backwards` round at either end; RANDOM may answer `current`.
int NextInSequence(SequenceOrderType order, int current, int count, bool& backwards);

}  // namespace Vorn::Creatures::inline Utilities
