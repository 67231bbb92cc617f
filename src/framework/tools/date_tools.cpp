/*
 * Converts between whole seconds and calendar dates, and splits durations into parts or text.
 * Calendar calls go through SecondsToDateTime, which clamps before a date is built, while the text
 * for durations goes through FiniteSpan and a TimeSpan. The two kinds of seconds differ: calendar
 * values are 64-bit integers, durations are floats.
 */
#include "framework/tools/date_tools.h"

#include <algorithm>

#include "platform/math/format.h"

namespace Vorn::World::inline Utilities {
namespace DateTools {
namespace {

struct CultureFormat {
    std::string_view Key;
    std::string_view Pattern;
};

constexpr std::string_view kDefaultCulturePattern = "MM/dd/yyyy HH:mm:ss";

constexpr CultureFormat kCultureFormats[] = {
    {"de-DE", "dd.MM.yyyy HH:mm:ss"}, {"en-GB", "dd/MM/yyyy HH:mm:ss"}, {"en-US", "M/d/yyyy h:mm:ss tt"},
    {"es-ES", "dd/MM/yyyy H:mm:ss"},  {"fr-FR", "dd/MM/yyyy HH:mm:ss"}, {"it-IT", "dd/MM/yyyy HH:mm:ss"},
    {"ja-JP", "yyyy/MM/dd H:mm:ss"},  {"pt-BR", "dd/MM/yyyy HH:mm:ss"}, {"ru-RU", "dd.MM.yyyy H:mm:ss"},
    {"tr-TR", "d.MM.yyyy HH:mm:ss"},  {"zh-CN", "yyyy/M/d H:mm:ss"},
};

// Infinity and NaN have no time span, so they count as zero and print as such.
platform::TimeSpan FiniteSpan(float seconds) {
    return platform::TimeSpan::FromSeconds(std::isfinite(seconds) ? seconds : 0);
}

}  // namespace

platform::DateTime SecondsToDateTime(std::int64_t seconds) {
    constexpr std::int64_t kLastSecond = platform::DateTime::kMaxTicks / platform::kTicksPerSecond;
    // Clamping comes before the multiplication, which could otherwise overflow for large inputs.
    return platform::DateTime(platform::Clamp(seconds, 0, kLastSecond) * platform::kTicksPerSecond);
}

std::int64_t DateTimeToSeconds(int year, int month, int day, int hour, int minutes, int seconds) {
    return platform::DateTime(year, month, day, hour, minutes, seconds).Ticks() / platform::kTicksPerSecond;
}

std::string SecondsToString(std::int64_t seconds, std::string_view format) {
    return SecondsToDateTime(seconds).Format(format);
}

std::string LocalizeDateTime(std::string_view key, platform::DateTime datetime) {
    // The key must match exactly, including case: "de-de" falls back to the default pattern.
    const auto culture = std::ranges::find(kCultureFormats, key, &CultureFormat::Key);
    return datetime.Format(culture != std::end(kCultureFormats) ? culture->Pattern : kDefaultCulturePattern);
}

int TimeToDays(float seconds) { return platform::FloorToInt(seconds / 86400); }
int TimeToHour(float seconds) { return platform::FloorToInt(seconds / 3600); }
// 3725 seconds are 62.08 minutes, which leaves 2 here, beside 1 from TimeToHour and 5 from
// TimeToSeconds.
int TimeToMinutes(float seconds) { return platform::FloorToInt(std::fmod(seconds / 60, 60.0f)); }
int TimeToSeconds(float seconds) { return platform::FloorToInt(std::fmod(seconds, 60.0f)); }

std::string FormatTime(float seconds) {
    const platform::TimeSpan span = FiniteSpan(seconds);
    // Hours come from the span's hour part: 90061 seconds, a day and 1:01:01, give "01h:01m:01s".
    return platform::FormatInt(span.Hours(), 2) + "h:" + platform::FormatInt(span.Minutes(), 2) +
           "m:" + platform::FormatInt(span.Seconds(), 2) + "s";
}

std::string FormatTimeDetailed(float seconds) {
    return FormatTime(seconds) + ":" + platform::FormatInt(FiniteSpan(seconds).Milliseconds(), 3) + "ms";
}

}  // namespace DateTools
}  // namespace Vorn::World::inline Utilities
