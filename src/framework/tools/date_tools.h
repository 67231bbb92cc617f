#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/forward.h"
#include "platform/math/date_time.h"

namespace Vorn::World::inline Utilities {
namespace DateTools {

// Calendar time: whole seconds since 1 January of year 1. Whatever lies outside the years 1..9999 is clamped.

platform::DateTime SecondsToDateTime(std::int64_t seconds);
std::int64_t DateTimeToSeconds(int year, int month, int day, int hour, int minutes, int seconds);
inline int TimeToDayOfYear(std::int64_t seconds) { return SecondsToDateTime(seconds).DayOfYear(); }
inline int TimeToMonth(std::int64_t seconds) { return SecondsToDateTime(seconds).Month(); }
inline int TimeToDay(std::int64_t seconds) { return SecondsToDateTime(seconds).Day(); }
std::string SecondsToString(std::int64_t seconds, std::string_view format);
/// Short date and long time as the culture `key` ("de-DE") writes them; an unknown key gives the default culture.
std::string LocalizeDateTime(std::string_view key, platform::DateTime datetime);

// Durations, in seconds.

int TimeToDays(float seconds);
/// All the whole hours, not the hour of the day.
int TimeToHour(float seconds);
/// Within the hour.
int TimeToMinutes(float seconds);
/// Within the minute.
int TimeToSeconds(float seconds);
/// "01h:02m:05s"; whole days are not shown.
std::string FormatTime(float seconds);
/// "01h:02m:05s:500ms".
std::string FormatTimeDetailed(float seconds);

}  // namespace DateTools
}  // namespace Vorn::World::inline Utilities
