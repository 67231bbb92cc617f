#pragma once

#include <optional>
#include <string_view>

#include "platform/math/date_time.h"
#include "platform/services/storage/stored_settings.h"

/// A time in the plain store. One that cannot be read counts as none.
inline std::optional<platform::DateTime> StoredTime(std::string_view key) {
    return platform::DateTime::Parse(platform::PlainStore().GetString(key), platform::DateTime::kRoundTrip);
}

inline void StoreTime(std::string_view key, platform::DateTime time) {
    platform::PlainStore().SetString(key, time.Format(platform::DateTime::kRoundTrip));
}
