/*
 * Converts between calendar fields, tick counts, Unix times and ISO text for DateTime. Everything
 * rests on a single tick count: DateToTicks builds it from a date, GetDatePart takes it apart
 * again, and the time of day is the remainder within a day. Public constructors and factories
 * check their input, while the private constructor with the extra bool checks nothing, so code
 * calling it must have proved that the ticks lie between 0 and MaxTicks. Arithmetic funnels into
 * AddTicks or does its own range check, and Saturate handles results outside the range. Only the
 * text of a Local value without a given offset consults the process clock.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace Engine {

namespace {

constexpr int DaysPerYear = 365;
constexpr int DaysPer4Years = DaysPerYear * 4 + 1;
constexpr int DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr int DaysPer400Years = DaysPer100Years * 4 + 1;
constexpr int64_t MaxMillis = int64_t{3'652'059} * 86'400'000;  // days to year 10000

// Entry m holds the days before month m + 1, so days[month] - days[month - 1] is a month's length:
// for March, 90 - 59 = 31. The thirteenth entry lets December use the same formula.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::optional<int64_t> DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    const auto& days = LeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) return std::nullopt;
    const int64_t y = year - 1;
    // Counts the days before the date: full years, their leap days, the months before this one,
    // then the days before this day. For 2000-03-01, y is 1999, giving 729635 + 499 - 19 + 4 + 60
    // + 1 - 1 = 730179.
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

enum class DatePart { Year, DayOfYear, Month, Day };

// Peels off 400-, 100-, 4- and 1-year blocks in turn, leaving n as the zero-based day of the year.
// The ticks must be within the DateTime range, which also keeps the day count inside an int.
int GetDatePart(int64_t ticks, DatePart part) {
    int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
    const int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4, although only
    // centuries 0 to 3 exist. Without the clamp, 31 December 2000 would fall into the next year.
    // The clamp on y1 does the same for the last day of a leap year, where 1460 / 365 is 4.
    if (y100 == 4) y100 = 3;
    n -= y100 * DaysPer100Years;
    const int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / DaysPerYear;
    if (y1 == 4) y1 = 3;
    if (part == DatePart::Year) return y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    n -= y1 * DaysPerYear;
    if (part == DatePart::DayOfYear) return n + 1;
    // The fourth year of a block is leap, except in the last block of a century (y4 == 24), where
    // it is leap only in the fourth century. So 1900 is not leap (y100 is 2) and 2000 is (y100 is
    // 3).
    const bool leapYear = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& days = leapYear ? DaysToMonth366 : DaysToMonth365;
    // No month exceeds 32 days, so this guess is never too high and the loop only has to step up.
    // Day 59 of a common year starts at month 2, and since 59 >= days[2] it moves on to March.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    if (part == DatePart::Month) return m;
    return n - days[m - 1] + 1;
}

void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    // Pads only; a longer value is written whole. Values should not be negative, as the zeros
    // would land before the minus sign.
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

std::string DateTimeText(int64_t ticks) {
    const int year = GetDatePart(ticks, DatePart::Year);
    const int month = GetDatePart(ticks, DatePart::Month);
    const int day = GetDatePart(ticks, DatePart::Day);
    std::string out;
    out.reserve(36);
    AppendPadded(out, year, 4);
    out += '-';
    AppendPadded(out, month, 2);
    out += '-';
    AppendPadded(out, day, 2);
    out += 'T';
    AppendPadded(out, ticks / TimeSpan::TicksPerHour % 24, 2);
    out += ':';
    AppendPadded(out, ticks / TimeSpan::TicksPerMinute % 60, 2);
    out += ':';
    AppendPadded(out, ticks / TimeSpan::TicksPerSecond % 60, 2);
    return out;
}

DateTime Saturate(bool high, DateTimeKind kind, std::string_view what) {
    Log::Error(std::string("DateTime: ") + std::string(what) + " leaves the range of dates; saturated");
    return high ? DateTime(DateTime::MaxTicks, kind) : DateTime(0, kind);
}

// Fixed-width digits at text[pos..pos+count).
bool Digits(std::string_view text, size_t pos, size_t count, int& value) {
    // Checked before any character is read, so callers may probe short text. On failure value may
    // hold a partial number.
    if (pos + count > text.size()) return false;
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        Log::Error("DateTime: ticks " + std::to_string(ticks) + " out of range; using MinValue");
        ticks = 0;
    }
    ticks_ = ticks;
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // Shares its validation with TryCreate; the difference is that a bad field is logged and
    // becomes MinValue here. The requested kind is kept either way.
    if (auto value = TryCreate(year, month, day, hour, minute, second, millisecond, kind)) {
        ticks_ = value->ticks_;
        return;
    }
    Log::Error("DateTime: invalid date or time " + std::to_string(year) + "-" + std::to_string(month) + "-" +
               std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
               std::to_string(second) + "." + std::to_string(millisecond) + "; using MinValue");
    ticks_ = 0;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    const auto date = DateToTicks(year, month, day);
    // Second 60 is refused, so leap seconds can't be represented. The largest accepted time stays
    // below MaxTicks, which allows the unchecked constructor.
    if (!date || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        return std::nullopt;
    const int64_t time = (int64_t{hour} * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond +
                         int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
    return DateTime(*date + time, kind, true);
}

std::optional<DateTime> DateTime::TryFromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, kind, true);
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        Log::Error("DateTime: IsLeapYear of year " + std::to_string(year) + " out of range");
        return false;
    }
    return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        Log::Error("DateTime: DaysInMonth of " + std::to_string(year) + "-" + std::to_string(month) + " out of range");
        return 0;
    }
    const auto& days = LeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind, true); }

int DateTime::Year() const { return GetDatePart(ticks_, DatePart::Year); }
int DateTime::Month() const { return GetDatePart(ticks_, DatePart::Month); }
int DateTime::Day() const { return GetDatePart(ticks_, DatePart::Day); }
int DateTime::DayOfYear() const { return GetDatePart(ticks_, DatePart::DayOfYear); }

Engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, true); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares with the room left on each side instead of adding first, so even extreme values of
    // ticks can't overflow the sum.
    if (ticks > MaxTicks - ticks_) return Saturate(true, kind_, "AddTicks");
    if (ticks < -ticks_) return Saturate(false, kind_, "AddTicks");
    return DateTime(ticks_ + ticks, kind_, true);
}

DateTime DateTime::AddScaled(double value, int64_t millisecondsPerUnit, std::string_view what) const {
    // NaN fails every comparison, so it would slip past the range check below and reach the
    // integer cast.
    if (std::isnan(value)) {
        Log::Error(std::string("DateTime: ") + std::string(what) + " of NaN; unchanged");
        return *this;
    }
    // Adding half a unit away from zero and then truncating in the cast rounds halves outward: 2.5
    // ms becomes 3 and -2.5 ms becomes -3. Anything finer than a millisecond is lost.
    const double millis = value * static_cast<double>(millisecondsPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // Must precede the cast, because converting a double that doesn't fit int64_t is undefined.
    // Infinities are caught here too and saturate.
    if (millis <= static_cast<double>(-MaxMillis) || millis >= static_cast<double>(MaxMillis))
        return Saturate(millis > 0, kind_, what);
    return AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddDays(double value) const { return AddScaled(value, 86'400'000, "AddDays"); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3'600'000, "AddHours"); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60'000, "AddMinutes"); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000, "AddSeconds"); }
DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1, "AddMilliseconds"); }

DateTime DateTime::AddMonths(int months) const {
    // 120,000 months are 10,000 years, more than the whole calendar, so larger steps always leave
    // it. The limit also keeps the int sum below from overflowing.
    if (months < -120'000 || months > 120'000) return Saturate(months > 0, kind_, "AddMonths");
    int year = Year();
    int month = Month();
    int day = Day();
    const int i = month - 1 + months;
    if (i >= 0) {
        month = i % 12 + 1;
        year += i / 12;
    } else {
        // C++ division truncates toward zero, so negative totals need shifted formulas. One month
        // back from January gives i = -1, month 12 + 0 = 12 and year + (-12 / 12), the previous
        // December.
        month = 12 + (i + 1) % 12;
        year += (i - 11) / 12;
    }
    // Has to come before DaysInMonth, which returns 0 for an invalid year, and before the
    // unconditional dereference of DateToTicks.
    if (year < 1 || year > 9999) return Saturate(year > 9999, kind_, "AddMonths");
    day = std::min(day, DaysInMonth(year, month));
    return DateTime(*DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_, true);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10'000 || years > 10'000) return Saturate(years > 0, kind_, "AddYears");
    return AddMonths(years * 12);
}

DateTime operator-(DateTime a, TimeSpan b) {
    // The negation of INT64_MIN doesn't fit int64_t. Subtracting so large a negative span moves
    // forward, hence the high end.
    if (b.Ticks() == INT64_MIN) return Saturate(true, a.kind_, "subtraction");
    return a.AddTicks(-b.Ticks());
}

int64_t DateTime::ToUnixTimeSeconds() const {
    // Both operands are non-negative, so each division floors. Half a second before 1970 gives -1;
    // dividing the difference instead would truncate to 0.
    return ticks_ / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    return ticks_ / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    constexpr int64_t min = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t max = MaxTicks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
    // Checked before multiplying, so the product can't overflow and the unchecked constructor
    // receives valid ticks.
    if (seconds < min || seconds > max) return Saturate(seconds > max, DateTimeKind::Utc, "FromUnixTimeSeconds");
    return DateTime(seconds * TimeSpan::TicksPerSecond + UnixEpochTicks, DateTimeKind::Utc, true);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t min = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t max = MaxTicks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    if (milliseconds < min || milliseconds > max)
        return Saturate(milliseconds > max, DateTimeKind::Utc, "FromUnixTimeMilliseconds");
    return DateTime(milliseconds * TimeSpan::TicksPerMillisecond + UnixEpochTicks, DateTimeKind::Utc, true);
}

std::string DateTime::ZoneSuffix(std::optional<TimeSpan> localOffset) const {
    if (kind_ == DateTimeKind::Utc) return "Z";
    if (kind_ == DateTimeKind::Unspecified) return "";
    TimeSpan offset = localOffset ? *localOffset : Clocks::Device().CurrentOffset();
    // The sign is chosen before Duration() drops it, so an offset of minus three and a half hours
    // is written "-03:30".
    std::string out(1, offset < TimeSpan::Zero() ? '-' : '+');
    offset = offset.Duration();
    AppendPadded(out, offset.Ticks() / TimeSpan::TicksPerHour, 2);
    out += ':';
    AppendPadded(out, offset.Minutes(), 2);
    return out;
}

std::string DateTime::ToIsoString(std::optional<TimeSpan> localOffset) const {
    std::string out = DateTimeText(ticks_);
    out += '.';
    AppendPadded(out, ticks_ % TimeSpan::TicksPerSecond, 7);
    return out + ZoneSuffix(localOffset);
}

std::string DateTime::ToJsonString(std::optional<TimeSpan> localOffset) const {
    std::string out = DateTimeText(ticks_);
    if (int64_t fraction = ticks_ % TimeSpan::TicksPerSecond; fraction != 0) {
        // Each trailing zero removed narrows the field, and the padding keeps the leading ones. A
        // fraction of 500,000 ticks shrinks to 5 with two digits left, giving ".05". The loop ends
        // because the fraction is not zero.
        int digits = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        out += '.';
        AppendPadded(out, fraction, digits);
    }
    return out + ZoneSuffix(localOffset);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test stands before the fixed-position reads, so short text is rejected without
    // indexing past its end.
    if (!Digits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day))
        return std::nullopt;
    if (text.size() == 10) return TryCreate(year, month, day);

    if (text.size() < 19 || text[10] != 'T' || !Digits(text, 11, 2, hour) || text[13] != ':' ||
        !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
        return std::nullopt;
    size_t pos = 19;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        int digits = 0;
        ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (text[pos++] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Scales the fraction up to ticks: ".25" is read as 25 and multiplied by ten five times,
        // giving 2,500,000.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    // Rejects impossible dates such as 2023-02-29 without logging, unlike the public constructor.
    auto value = TryCreate(year, month, day, hour, minute, second);
    if (!value) return std::nullopt;
    int64_t ticks = value->ticks_ + fraction;

    if (pos == text.size()) return DateTime(ticks, DateTimeKind::Unspecified, true);
    if (text[pos] == 'Z' && pos + 1 == text.size()) return DateTime(ticks, DateTimeKind::Utc, true);
    if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
    const bool negative = text[pos] == '-';
    int offsetHours = 0, offsetMinutes = 0;
    const std::string_view zone = text.substr(pos + 1);
    if (zone.size() == 2) {
        if (!Digits(zone, 0, 2, offsetHours)) return std::nullopt;
    } else if (zone.size() == 4) {
        if (!Digits(zone, 0, 2, offsetHours) || !Digits(zone, 2, 2, offsetMinutes)) return std::nullopt;
    } else if (zone.size() == 5) {
        if (!Digits(zone, 0, 2, offsetHours) || zone[2] != ':' || !Digits(zone, 3, 2, offsetMinutes))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
    const int64_t offset = (int64_t{offsetHours} * 60 + offsetMinutes) * TimeSpan::TicksPerMinute;
    // The text shows local time, so a positive offset is subtracted: 12:00+02:00 is 10:00 UTC.
    ticks -= negative ? -offset : offset;
    // The shift can cross the calendar's limits, as in 0001-01-01T00:00:00+01:00; that gives
    // nullopt rather than a saturated date.
    return TryFromTicks(ticks, DateTimeKind::Utc);
}

}  // namespace Engine
