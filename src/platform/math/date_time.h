#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A signed duration in ticks of 100 ns.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}

    /// These round to the nearest millisecond and stop at 10,000 years; NaN gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr std::int64_t Ticks() const { return m_Ticks; }

    /// The parts as a clock shows them, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / kTicksPerMillisecond % 1000); }

    constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / kTicksPerHour; }
    constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / kTicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

/// A moment of the Gregorian calendar, with no time zone: ticks since 1 January of year 1.
/// Whatever would leave the years 1..9999 stops at their ends.
class DateTime {
public:
    /// Stands for "yyyy-MM-ddTHH:mm:ss.fffffff". When read, a trailing "Z" or "+hh:mm" is accepted and ignored.
    static constexpr std::string_view kRoundTrip = "O";
    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : m_Ticks(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks) {}

    /// A part out of its range is clamped into it.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Nothing when a part is out of its range.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);

    /// The whole text must follow the pattern, which takes the numeric fields of `Format`.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % kTicksPerDay); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  ///< 1..366.
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Runs of y, M, d, H, h (12-hour clock), m and s give a field with at least that many digits ("yy" the year's
    /// last two), a run of f that many decimals of the second, and "tt" AM or PM. Other characters are copied.
    std::string Format(std::string_view pattern) const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(m_Ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(m_Ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

/// The date and time as the game sees them. It moves only when told to, so runs repeat.
class Calendar {
public:
    /// Starts at the device's clock, in the device's time zone.
    Calendar();

    DateTime Now() const { return m_Now; }

    void Set(DateTime local) { m_Now = local; }
    void Advance(double seconds);

private:
    DateTime m_Now;
};

}  // namespace platform
