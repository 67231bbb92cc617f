/*
 * Converts between ticks, calendar parts and text, and keeps the game's clock. Dates go through
 * std::chrono's day count, while the time of day is plain arithmetic on ticks. Formatting and
 * parsing both cut a pattern into runs of one repeated letter; parsing collects the fields by
 * letter and then has `FromParts` check them.
 */
#include "platform/math/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>

#include "platform/math/format.h"

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr std::string_view kRoundTripPattern = "yyyy-MM-ddTHH:mm:ss.fffffff";
constexpr std::string_view kNumericFields = "yMdHhmsf";
constexpr int kFractionDigits = 7;

// Ticks are never negative in a `DateTime`, so the division rounds down to the start of the day.
chrono::year_month_day CalendarDayOf(DateTime time) { return kFirstDay + chrono::days(time.Ticks() / kTicksPerDay); }

/// Removes the leading run of equal characters from a pattern and returns it.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty, since its front is read. A run that reaches the end gives
    // npos, which takes all that is left.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

std::string FormatRun(DateTime time, std::string_view run) {
    const int digits = static_cast<int>(run.size());
    switch (run.front()) {
        // One or two letters show the year within its century: 2007 gives "7" for "y" and "07" for
        // "yy".
        case 'y': return FormatInt(digits <= 2 ? time.Year() % 100 : time.Year(), digits);
        case 'M': return FormatInt(time.Month(), digits);
        case 'd': return FormatInt(time.Day(), digits);
        case 'H': return FormatInt(time.Hour(), digits);
        // Maps 0..23 onto 12, 1..11: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1
        // = 1.
        case 'h': return FormatInt((time.Hour() + 11) % 12 + 1, digits);
        case 'm': return FormatInt(time.Minute(), digits);
        case 's': return FormatInt(time.Second(), digits);
        // Padding to seven digits before cutting keeps the leading zeros. The cut truncates:
        // 0.0129 s under "fff" gives "012".
        case 'f': return FormatInt(time.Ticks() % kTicksPerSecond, kFractionDigits).substr(0, digits);
        case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, digits);
        default: return std::string(run);
    }
}

/// Removes the digits of one field from a text and returns its value; a fraction comes as ticks.
std::optional<int> TakeField(std::string_view& text, std::string_view run) {
    const bool is_fraction = run.front() == 'f';
    // A single letter takes one or two digits, so "d" reads both "7" and "31". Longer runs, and a
    // fraction of any length, take exactly as many digits as they have letters.
    const std::size_t most = run.size() == 1 && !is_fraction ? 2 : run.size();
    std::string digits(text.substr(0, std::min(most, text.find_first_not_of("0123456789"))));
    if (digits.size() < run.size()) return std::nullopt;
    text.remove_prefix(digits.size());
    // Zeros on the right turn decimals into ticks: "25" becomes 2500000, a quarter of a second.
    if (is_fraction) digits.resize(kFractionDigits, '0');
    // Two-digit years land in this century: "07" reads as 2007.
    return ParseInt(run == "yy" ? "20" + digits : digits);
}

// Cuts a zone off text in the round-trip form. Anything else after the seconds stays, and `Parse`
// then fails on the leftover characters.
std::string_view WithoutZone(std::string_view text) {
    if (text.size() <= kRoundTripPattern.size()) return text;
    const std::string_view zone = text.substr(kRoundTripPattern.size());
    const bool is_offset = (zone[0] == '+' || zone[0] == '-') && DateTime::Parse(zone.substr(1), "HH:mm");
    return zone == "Z" || is_offset ? text.substr(0, kRoundTripPattern.size()) : text;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // About 3.2e11 seconds, or 3.2e18 ticks, which still fits in 64 bits; without the limit the
    // multiplication below could overflow.
    constexpr double kLongest = 10'000 * 366 * 86'400.0;
    // Clamping does not help with NaN, and llround has no defined result for it.
    if (std::isnan(seconds)) return {};
    return TimeSpan(std::llround(Clamp(seconds, -kLongest, kLongest) * 1000) * kTicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::year_month in_month = chrono::year(Clamp(year, 1, 9999)) / Clamp(month, 1, 12);
    // The day's limit depends on the year and month already clamped: 31 February 2023 becomes the
    // 28th, and in 2024 the 29th.
    const auto last_day = static_cast<unsigned>((in_month / chrono::last).day());
    const chrono::sys_days date = in_month / Clamp(day, 1, static_cast<int>(last_day));
    m_Ticks = (date - kFirstDay).count() * kTicksPerDay + Clamp(hour, 0, 23) * kTicksPerHour +
              Clamp(minute, 0, 59) * kTicksPerMinute + Clamp(second, 0, 59) * kTicksPerSecond;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const DateTime time(year, month, day, hour, minute, second);
    // The constructor clamps, so a part that reads back changed was out of range; 30 February
    // comes back as the 28th or 29th and is refused.
    const bool kept = time.Year() == year && time.Month() == month && time.Day() == day && time.Hour() == hour &&
                      time.Minute() == minute && time.Second() == second;
    return kept ? std::optional(time) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (pattern == kRoundTrip) return Parse(WithoutZone(text), kRoundTripPattern);

    // A pattern without date fields yields 1 January of year 1. Other missing fields read as 0
    // when looked up below, and a repeated field keeps its last value.
    std::map<char, int> fields = {{'y', 1}, {'M', 1}, {'d', 1}};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (kNumericFields.find(run.front()) != std::string_view::npos) {
            const std::optional<int> value = TakeField(text, run);
            if (!value) return std::nullopt;
            fields[run.front()] = *value;
        } else {
            if (!text.starts_with(run)) return std::nullopt;
            text.remove_prefix(run.size());
        }
    }
    const auto time =
        FromParts(fields['y'], fields['M'], fields['d'], std::max(fields['H'], fields['h']), fields['m'], fields['s']);
    if (!time || !text.empty()) return std::nullopt;
    // The fraction is already in ticks and is added last, because `FromParts` deals in whole
    // seconds.
    return *time + TimeSpan(fields['f']);
}

int DateTime::Year() const { return static_cast<int>(CalendarDayOf(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDayOf(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDayOf(*this).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

std::string DateTime::Format(std::string_view pattern) const {
    if (pattern == kRoundTrip) pattern = kRoundTripPattern;
    std::string text;
    while (!pattern.empty()) text += FormatRun(*this, TakeRun(pattern));
    return text;
}

Calendar::Calendar() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset to the UTC seconds gives local wall time: at one hour east, 3600
    // seconds more.
    m_Now = DateTime(1970, 1, 1) + TimeSpan((now + local.tm_gmtoff) * kTicksPerSecond);
}

void Calendar::Advance(double seconds) {
    // Whole milliseconds would drift by a fiftieth at 60 frames a second.
    const TimeSpan coarse = TimeSpan::FromSeconds(seconds);
    // Adds back, in ticks, what rounding to milliseconds lost. For 1/60 s the coarse part is
    // 170000 ticks and the remainder -3333, together 166667.
    m_Now += coarse + TimeSpan(TruncateToInt(std::round((seconds - coarse.TotalSeconds()) * kTicksPerSecond)));
}

}  // namespace platform
