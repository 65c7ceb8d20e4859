#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/time_span.h"

namespace Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of the proleptic Gregorian calendar, 0001-01-01 to 9999-12-31, as 100-ns
// ticks since 0001-01-01T00:00:00, plus a kind. Comparisons look at the ticks only, as the
// runtime does. Nothing here reads the host time zone.
//
// Invalid input never throws: the component and tick constructors give MinValue and log an
// error (use TryCreate to detect it); arithmetic that leaves the range saturates at
// MinValue/MaxValue and logs an error.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;  // MinValue, unspecified
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryFromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 (and an error) for an invalid month or year
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    Engine::DayOfWeek DayOfWeek() const;
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    // value * unit rounded half away from zero to whole milliseconds, as the runtime does.
    DateTime AddDays(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMilliseconds(double value) const;
    // The day is clamped to the length of the resulting month (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend DateTime operator-(DateTime a, TimeSpan b);
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

    // Unix time of the ticks as they are, whatever the kind (callers convert local times
    // themselves); floor division, so instants before 1970 round toward the past.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;
    // UTC kind; out of range saturates and logs.
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);

    // Round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" then "Z" for UTC, an offset "+hh:mm" for
    // Local, nothing for Unspecified. The offset of a Local value is `localOffset` when given,
    // else the device clock's current offset (the runtime writes the host zone's offset).
    std::string ToIsoString(std::optional<TimeSpan> localOffset = std::nullopt) const;
    // The common JSON library's form: "yyyy-MM-ddTHH:mm:ss", then ".FFFFFFF" (trailing zeros
    // and a bare point dropped), then the same zone suffix as ToIsoString.
    std::string ToJsonString(std::optional<TimeSpan> localOffset = std::nullopt) const;
    // "yyyy-MM-ddTHH:mm:ss" with an optional fraction of 1-7 digits, then "Z" (UTC kind), an
    // offset "+hh:mm", "+hhmm" or "+hh" (converted to UTC, UTC kind) or nothing (Unspecified).
    // A date alone ("yyyy-MM-dd") is accepted as midnight. Anything else gives nullopt.
    static std::optional<DateTime> ParseIso(std::string_view text);

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind, bool) : ticks_(ticks), kind_(kind) {}
    DateTime AddScaled(double value, int64_t millisecondsPerUnit, std::string_view what) const;
    std::string ZoneSuffix(std::optional<TimeSpan> localOffset) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine
