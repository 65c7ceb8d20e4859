#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A signed duration in 100-ns ticks, with the managed runtime's semantics: components
// truncate toward zero, From*(double) rounds to the nearest millisecond, and the text forms
// are the runtime's. Operations that would overflow saturate at MinValue/MaxValue and log
// an error instead of throwing.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Component constructors: out-of-range totals saturate and log an error.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    // value * unit rounded half away from zero to whole milliseconds; NaN gives Zero and
    // out-of-range values saturate, both with an error in the log.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    // Totals multiply by the reciprocal of the unit, as the runtime does (the last bit can
    // differ from a division).
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;  // clamped to the whole-millisecond range of a span

    TimeSpan Duration() const;  // |this|; MinValue saturates to MaxValue
    TimeSpan Negate() const;    // -this; MinValue saturates to MaxValue

    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+() const { return *this; }
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

    // The constant form "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // Standard ("c", "t", "T", "g", "G"; empty = "c") or custom format (d..dddddddd, h/hh,
    // m/mm, s/ss, f..fffffff, F..FFFFFFF, 'quoted' or "quoted" literals, '\' escapes and
    // '%' for a single specifier). Custom formats print magnitudes only: a sign must be
    // written as a literal. Any other character is a format error.
    std::optional<std::string> TryFormat(std::string_view format) const;
    // TryFormat, or on a format error logs it and returns the constant form.
    std::string ToString(std::string_view format) const;

    // Accepts, with surrounding white space and an optional leading '-': "d", "h:m",
    // "h:m:s", "d.h:m[:s]", "d:h:m:s", each time form optionally with ".f" (1-7 digits).
    // Hours < 24, minutes and seconds < 60; anything else, or overflow, gives nullopt.
    static std::optional<TimeSpan> Parse(std::string_view text);

private:
    int64_t ticks_ = 0;
};

}  // namespace Engine
