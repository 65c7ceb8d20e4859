/*
 * Turns numbers and text into tick counts and tick counts back into text, keeping results inside
 * the signed 64-bit range. Component totals and double values are bounds-checked first in
 * milliseconds or seconds, then multiplied up to ticks, and what does not fit goes through one
 * helper that logs and picks the nearer end of the range. Formatting splits the ticks into a day
 * count and a remainder within the day, drops the sign from both, and pads the pieces into a
 * string. Parsing runs the other way: it cuts the text into numbers and separators, matches the
 * separator pattern to a layout, and sums the parts in 128 bits. Bad text or a bad format yields
 * an empty optional, whereas arithmetic overflow yields a saturated span.
 */
#include "engine/time/time_span.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace Engine {

namespace {

// Integer division truncates toward zero, so both limits lie inside the tick range and multiplying
// a value within them back up cannot overflow. In milliseconds they are plus and minus
// 922337203685477, small enough for a double to hold exactly, which the comparisons in Interval
// and TotalMilliseconds rely on.
constexpr int64_t MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t MinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;
constexpr int64_t MaxSeconds = INT64_MAX / TimeSpan::TicksPerSecond;
constexpr int64_t MinSeconds = INT64_MIN / TimeSpan::TicksPerSecond;

// The caller decides the direction, because by the time this runs the true result can no longer be
// represented.
TimeSpan Saturated(bool positive, std::string_view what) {
    Log::Error(std::string("TimeSpan: ") + std::string(what) + " overflows the range of a span; saturated");
    return positive ? TimeSpan::MaxValue() : TimeSpan::MinValue();
}

// The range test comes before the multiplication, since signed overflow is undefined and could not
// be detected reliably afterwards.
int64_t TicksFromMilliseconds(int64_t milliseconds, std::string_view what) {
    if (milliseconds > MaxMilliseconds || milliseconds < MinMilliseconds)
        return Saturated(milliseconds > 0, what).Ticks();
    return milliseconds * TimeSpan::TicksPerMillisecond;
}

// NaN is handled first because it compares false with both limits and would otherwise reach the
// integer cast, which is undefined for it. An infinity needs no such test: it exceeds a limit and
// saturates on its own side.
TimeSpan Interval(double value, double scale, std::string_view what) {
    if (std::isnan(value)) {
        Log::Error(std::string("TimeSpan: ") + std::string(what) + " of NaN; using zero");
        return TimeSpan::Zero();
    }
    // Adding half a unit away from zero and truncating in the cast below gives the rounding: 1.5
    // ms becomes 2.0 and then 2, while -1.5 ms becomes -2.0 and then -2.
    const double milliseconds = value * scale + (value >= 0 ? 0.5 : -0.5);
    if (milliseconds > static_cast<double>(MaxMilliseconds) || milliseconds < static_cast<double>(MinMilliseconds))
        return Saturated(milliseconds > 0, what);
    return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

// The width is a minimum, so 123 at width 2 stays "123" and 5 at width 3 becomes "005". Values
// must not be negative, as the zeros would land in front of the minus sign; callers pass
// magnitudes.
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Repeat count of the character at `pos`.
int RepeatCount(std::string_view format, size_t pos) {
    // Counting starts after `pos`, which must be a valid index, so the result is at least 1 and
    // the format loop always advances.
    size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

// Scales between a number of fraction digits and the seven digits of a tick fraction. Callers keep
// `n` between 0 and 7, and 0 gives 1.
int64_t Pow10(int n) {
    int64_t result = 1;
    while (n-- > 0) result *= 10;
    return result;
}

// The runtime's custom TimeSpan format. Returns false on a format error.
bool FormatCustom(TimeSpan span, std::string_view format, std::string& out) {
    // The ticks are divided before the sign is removed. INT64_MIN has no positive counterpart, but
    // its day quotient (-10675199) and its remainder both negate without overflow.
    int64_t day = span.Ticks() / TimeSpan::TicksPerDay;
    int64_t time = span.Ticks() % TimeSpan::TicksPerDay;
    if (span.Ticks() < 0) {
        day = -day;
        time = -time;
    }
    const int64_t hours = time / TimeSpan::TicksPerHour % 24;
    const int64_t minutes = time / TimeSpan::TicksPerMinute % 60;
    const int64_t seconds = time / TimeSpan::TicksPerSecond % 60;
    const int64_t fraction = time % TimeSpan::TicksPerSecond;

    size_t i = 0;
    // Each pass consumes one specifier, literal or escape, and `length` says how many format
    // characters it took. On failure `out` may already hold partial text, so callers must discard
    // it.
    while (i < format.size()) {
        const char ch = format[i];
        int length = 1;
        switch (ch) {
            case 'h':
            case 'm':
            case 's':
                length = RepeatCount(format, i);
                if (length > 2) return false;
                AppendPadded(out, ch == 'h' ? hours : ch == 'm' ? minutes : seconds, length);
                break;
            case 'f':
            case 'F': {
                length = RepeatCount(format, i);
                if (length > 7) return false;
                // Dropping digits truncates and does not round: a fraction of 9999999 under "f"
                // gives 9. Leading zeros return through the padding, so 500000 (0.05 s) under "ff"
                // becomes 5 and prints as "05".
                int64_t value = fraction / Pow10(7 - length);
                int digits = length;
                if (ch == 'F') {
                    // Trailing zeros go, and the width shrinks with them: 5000000 under "FFF" is
                    // 500, then 5 with one digit. For a zero value it is the digit count that ends
                    // the loop.
                    while (digits > 0 && value % 10 == 0) {
                        value /= 10;
                        --digits;
                    }
                    // Nothing is printed for a zero fraction. The break leaves the switch with
                    // `length` intact, so the whole run of F is still skipped.
                    if (digits == 0) break;
                }
                AppendPadded(out, value, digits);
                break;
            }
            case 'd':
                length = RepeatCount(format, i);
                if (length > 8) return false;
                AppendPadded(out, day, length);
                break;
            case '\'':
            case '"': {
                // Only the same quote character closes the literal, so the other kind may appear
                // inside it, and a backslash in there is plain text. For 'ab' at index 0, `close`
                // is 3, two characters are copied and four are consumed.
                const size_t close = format.find(ch, i + 1);
                if (close == std::string_view::npos) return false;
                out.append(format.substr(i + 1, close - i - 1));
                length = static_cast<int>(close - i + 1);
                break;
            }
            case '%': {
                // A single specifier written on its own ("%h"), since a one-letter format
                // is read as a standard one.
                if (i + 1 >= format.size() || format[i + 1] == '%') return false;
                std::string single;
                // The recursive call sees exactly one character, so "%hh" prints the hour twice
                // unpadded, where "hh" prints it once with two digits. A second '%' is refused
                // above, which limits the recursion to one level.
                if (!FormatCustom(span, format.substr(i + 1, 1), single)) return false;
                out += single;
                length = 2;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) return false;
                out += format[i + 1];
                length = 2;
                break;
            default:
                return false;
        }
        i += static_cast<size_t>(length);
    }
    return true;
}

// "[-][d:]h:mm:ss[.FFFFFFF]" ("g") or "[-]d:hh:mm:ss.fffffff" ("G").
std::string FormatGeneral(TimeSpan span, bool longForm) {
    // Same split as in FormatCustom: divide first and negate the parts, so that MinValue does not
    // overflow.
    int64_t day = span.Ticks() / TimeSpan::TicksPerDay;
    int64_t time = span.Ticks() % TimeSpan::TicksPerDay;
    std::string out;
    if (span.Ticks() < 0) {
        out += '-';
        day = -day;
        time = -time;
    }
    const int64_t fraction = time % TimeSpan::TicksPerSecond;
    if (longForm || day != 0) {
        out += std::to_string(day);
        out += ':';
    }
    AppendPadded(out, time / TimeSpan::TicksPerHour % 24, longForm ? 2 : 1);
    out += ':';
    AppendPadded(out, time / TimeSpan::TicksPerMinute % 60, 2);
    out += ':';
    AppendPadded(out, time / TimeSpan::TicksPerSecond % 60, 2);
    if (longForm) {
        out += '.';
        AppendPadded(out, fraction, 7);
    } else if (fraction != 0) {
        int64_t value = fraction;
        int digits = 7;
        // The enclosing test for a nonzero fraction is what makes this loop end. For 0.05 s,
        // 500000 shrinks to 5 while `digits` falls from 7 to 2, and the padding then restores
        // ".05".
        while (value % 10 == 0) {
            value /= 10;
            --digits;
        }
        out += '.';
        AppendPadded(out, value, digits);
    }
    return out;
}

// The range from tab to carriage return also covers line feed, vertical tab and form feed. The
// test does not depend on the locale.
bool IsWhite(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// Reads 1 to 10 digits.
bool ReadNumber(std::string_view text, size_t& pos, int64_t& value, int& digits) {
    value = 0;
    digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // An eleventh digit fails the read, so the value is at most 9999999999 and the
        // accumulation cannot overflow. On success `pos` rests on the first character that is not
        // a digit.
        if (digits == 10) return false;
        value = value * 10 + (text[pos] - '0');
        ++digits;
        ++pos;
    }
    return digits > 0;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Widening to 64 bits before multiplying matters: 1000000 hours is 3600000000 seconds, already
    // too large for an int. Components may be mixed in sign, and only the total is range-checked.
    const int64_t total = int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds;
    if (total > MaxSeconds || total < MinSeconds)
        ticks_ = Saturated(total > 0, "TimeSpan(h, m, s)").Ticks();
    else
        ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds) : TimeSpan(days, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Summed in milliseconds, where even extreme int components stay near 1.9e17 and fit in 64
    // bits. Going straight to ticks could overflow before the check.
    const int64_t total =
        (int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * 1000 + milliseconds;
    ticks_ = TicksFromMilliseconds(total, "TimeSpan(d, h, m, s, ms)");
}

// The scale is the number of milliseconds in the unit, so the whole family shares the rounding,
// NaN and saturation rules of Interval.
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000.0, "FromDays"); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000.0, "FromHours"); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000.0, "FromMinutes"); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0, "FromSeconds"); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0, "FromMilliseconds"); }

double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) * (1.0 / TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) * (1.0 / TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const {
    const double value = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
    // MaxValue comes out as roughly 922337203685477.58 ms, beyond the last whole millisecond a
    // span can hold, so it is cut back to that one.
    if (value > static_cast<double>(MaxMilliseconds)) return static_cast<double>(MaxMilliseconds);
    if (value < static_cast<double>(MinMilliseconds)) return static_cast<double>(MinMilliseconds);
    return value;
}

TimeSpan TimeSpan::Duration() const {
    // INT64_MIN cannot be negated in 64 bits, so it is caught before the expression below would
    // overflow.
    if (ticks_ == INT64_MIN) return Saturated(true, "Duration of MinValue");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) return Saturated(true, "Negate of MinValue");
    return TimeSpan(-ticks_);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    int64_t result = 0;
    // A sum can only overflow when both operands have the same sign, so the sign of `b` alone
    // tells which end was passed.
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &result)) return Saturated(b.ticks_ > 0, "addition");
    return TimeSpan(result);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t result = 0;
    // A difference overflows only when the operands lie on opposite sides of zero, so a negative
    // `b` means the result was too large and a positive one that it was too small.
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &result)) return Saturated(b.ticks_ < 0, "subtraction");
    return TimeSpan(result);
}

std::string TimeSpan::ToString() const {
    // A span of 90061.5 seconds gives day 1 and a remainder of 1 h 1 min 1.5 s, printed as
    // "1.01:01:01.5000000". Unlike the "g" form, a nonzero fraction keeps all seven digits.
    int64_t day = ticks_ / TicksPerDay;
    int64_t time = ticks_ % TicksPerDay;
    std::string out;
    if (ticks_ < 0) {
        out += '-';
        day = -day;
        time = -time;
    }
    if (day != 0) {
        out += std::to_string(day);
        out += '.';
    }
    AppendPadded(out, time / TicksPerHour % 24, 2);
    out += ':';
    AppendPadded(out, time / TicksPerMinute % 60, 2);
    out += ':';
    AppendPadded(out, time / TicksPerSecond % 60, 2);
    if (const int64_t fraction = time % TicksPerSecond; fraction != 0) {
        out += '.';
        AppendPadded(out, fraction, 7);
    }
    return out;
}

std::optional<std::string> TimeSpan::TryFormat(std::string_view format) const {
    if (format.empty()) return ToString();
    // A lone character never reaches the custom formatter, so "h" is an error here while "%h"
    // prints the hour.
    if (format.size() == 1) {
        switch (format[0]) {
            case 'c':
            case 't':
            case 'T': return ToString();
            case 'g': return FormatGeneral(*this, false);
            case 'G': return FormatGeneral(*this, true);
            default: return std::nullopt;
        }
    }
    std::string out;
    if (!FormatCustom(*this, format, out)) return std::nullopt;
    return out;
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (auto text = TryFormat(format)) return *text;
    Log::Error("TimeSpan: invalid format string \"" + std::string(format) + "\"; using the constant form");
    return ToString();
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsWhite(text[begin])) ++begin;
    while (end > begin && IsWhite(text[end - 1])) --end;
    text = text.substr(begin, end - begin);

    size_t pos = 0;
    // The sign is remembered and applied only at the end, so the numbers are read as magnitudes.
    // Empty text, or a lone '-', fails at the first ReadNumber.
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++pos;

    // Numbers with the separator that follows each one ('\0' at the end).
    struct Part {
        int64_t value;
        int digits;
        char next;
    };
    Part parts[6];
    int count = 0;
    while (true) {
        // The longest accepted layout has five numbers. Stopping at six keeps the writes inside
        // `parts`, and six numbers match no layout below.
        if (count == 6) return std::nullopt;
        Part& part = parts[count++];
        if (!ReadNumber(text, pos, part.value, part.digits)) return std::nullopt;
        if (pos == text.size()) {
            part.next = '\0';
            break;
        }
        part.next = text[pos++];
        // A separator promises another number, so text ending in one, such as "1:", fails on the
        // next read.
        if (part.next != ':' && part.next != '.') return std::nullopt;
    }

    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    int fractionDigits = 0;
    // Compares the whole separator pattern, including the number of parts. "1.02:03" has the
    // pattern ".:" and reads as 1 day, 2 hours, 3 minutes, while "1.5" has "." alone and is
    // rejected.
    auto separators = [&](std::string_view expected) {
        for (int i = 0; i < count; ++i)
            if (parts[i].next != (i < static_cast<int>(expected.size()) ? expected[i] : '\0')) return false;
        return static_cast<int>(expected.size()) == count - 1;
    };
    if (separators("")) {
        days = parts[0].value;
    } else if (separators(":")) {
        hours = parts[0].value, minutes = parts[1].value;
    } else if (separators("::")) {
        hours = parts[0].value, minutes = parts[1].value, seconds = parts[2].value;
    } else if (separators("::.")) {
        hours = parts[0].value, minutes = parts[1].value, seconds = parts[2].value;
        fraction = parts[3].value, fractionDigits = parts[3].digits;
    } else if (separators(".:")) {
        days = parts[0].value, hours = parts[1].value, minutes = parts[2].value;
    } else if (separators(".::") || separators(":::")) {
        days = parts[0].value, hours = parts[1].value, minutes = parts[2].value, seconds = parts[3].value;
    } else if (separators(".::.") || separators(":::.")) {
        days = parts[0].value, hours = parts[1].value, minutes = parts[2].value, seconds = parts[3].value;
        fraction = parts[4].value, fractionDigits = parts[4].digits;
    } else {
        return std::nullopt;
    }
    // Leading zeros in a fraction carry meaning, so the digit count is checked rather than the
    // value. It also keeps the exponent passed to Pow10 from going negative.
    if (hours > 23 || minutes > 59 || seconds > 59 || fractionDigits > 7) return std::nullopt;
    if (days > TimeSpan::MaxValue().Days()) return std::nullopt;

    // The days term is 128 bits wide, so a sum just past the range is still exact and can be
    // compared. The fraction is scaled by its digit count: ".5" is 5 * 10^6 = 5000000 ticks, ".05"
    // is 500000.
    const __int128 magnitude = static_cast<__int128>(days) * TicksPerDay + hours * TicksPerHour +
                               minutes * TicksPerMinute + seconds * TicksPerSecond +
                               fraction * Pow10(7 - fractionDigits);
    // The negative side reaches one tick further, which lets the text of MinValue parse back to
    // MinValue.
    const __int128 limit = negative ? -static_cast<__int128>(INT64_MIN) : static_cast<__int128>(INT64_MAX);
    if (magnitude > limit) return std::nullopt;
    return TimeSpan(static_cast<int64_t>(negative ? -magnitude : magnitude));
}

}  // namespace Engine
