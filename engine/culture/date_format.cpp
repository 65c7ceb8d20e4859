// Date formatting of the culture: the runtime's custom date format, and its standard
// one-letter formats expanded with this culture's patterns.
#include <string>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/culture/date_format.h"
#include "engine/time/clock.h"

namespace Engine {

namespace {

// Length of the run of equal characters starting at pos, at least 1: "yyyy-MM" gives 4 at position
// 0. pos must be inside the format.
int RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

// Width is a minimum, so 2024 at width 2 stays "2024". The value must not be negative, because the
// zeros would land before the minus sign: -5 at width 3 gives "0-5".
void AppendPadded(std::string& out, int64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Two digits at most: "hhh" is "hh".
void AppendDigits(std::string& out, int value, int length) { AppendPadded(out, value, length > 2 ? 2 : length); }

int64_t Pow10(int n) {
    int64_t result = 1;
    while (n-- > 0) result *= 10;
    return result;
}

// The sign is written first and the offset then made positive, so the padded parts never carry a
// minus. For five and a half hours, length 1 gives "+5", length 2 "+05" and length 3 or more
// "+05:30"; the two short forms drop the minutes.
void AppendOffset(std::string& out, TimeSpan offset, int length) {
    out += offset < TimeSpan::Zero() ? '-' : '+';
    offset = offset.Duration();
    if (length <= 1) {
        out += std::to_string(offset.Hours());
        return;
    }
    AppendPadded(out, offset.Hours(), 2);
    if (length >= 3) {
        out += ':';
        AppendPadded(out, offset.Minutes(), 2);
    }
}

// Walks the format one run at a time and appends to out. On false, out may hold partial text,
// which the caller must discard.
bool FormatCustom(const DateTime& value, std::string_view format, std::string& out) {
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        // Starts as the run length, which suits the letter specifiers. Other cases overwrite it
        // with the number of format characters they used, because the step at the end of the loop
        // advances by it. Without the reset to 1, "::" would write a single separator.
        int length = RepeatCount(format, i);
        switch (ch) {
            case 'g': out += "A.D."; break;
            case 'h': {
                const int hour12 = value.Hour() % 12;
                AppendDigits(out, hour12 == 0 ? 12 : hour12, length);
                break;
            }
            case 'H': AppendDigits(out, value.Hour(), length); break;
            case 'm': AppendDigits(out, value.Minute(), length); break;
            case 's': AppendDigits(out, value.Second(), length); break;
            case 'f':
            case 'F': {
                // The fraction of a second has seven digits at most, and a longer run would ask
                // Pow10 for a negative power.
                if (length > 7) return false;
                // Extra digits are cut, not rounded: 1,999,999 ticks past the second divided by
                // 10^4 gives 199 for "fff".
                int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond / Pow10(7 - length);
                if (ch == 'f') {
                    AppendPadded(out, fraction, length);
                    break;
                }
                int digits = length;
                // Drops trailing zeros but keeps count of the places left, so leading zeros
                // survive: for "FFF", 050 becomes 5 with two digits and is written "05".
                while (digits > 0 && fraction % 10 == 0) {
                    fraction /= 10;
                    --digits;
                }
                if (digits > 0)
                    AppendPadded(out, fraction, digits);
                else if (!out.empty() && out.back() == '.')
                    out.pop_back();  // "ss.FFF" on a whole second gives no bare point
                break;
            }
            case 't': {
                const std::string_view designator = value.Hour() < 12 ? Culture::AmDesignator : Culture::PmDesignator;
                out += length == 1 ? designator.substr(0, 1) : designator;
                break;
            }
            case 'd':
                // One or two letters write the day of the month, three the short day name, more
                // the full one. The name tables start at Sunday, so DayOfWeek has to count from
                // Sunday as 0.
                if (length <= 2)
                    AppendDigits(out, value.Day(), length);
                else
                    out += (length == 3 ? Culture::AbbreviatedDayNames
                                        : Culture::DayNames)[static_cast<int>(value.DayOfWeek())];
                break;
            case 'M':
                if (length <= 2)
                    AppendDigits(out, value.Month(), length);
                else
                    out += (length == 3 ? Culture::AbbreviatedMonthNames : Culture::MonthNames)[value.Month() - 1];
                break;
            case 'y':
                // The year 2005 gives "5" for "y", "05" for "yy", "2005" for "yyy" and "02005" for
                // "yyyyy".
                if (length <= 2)
                    AppendPadded(out, value.Year() % 100, length);
                else
                    AppendPadded(out, value.Year(), length);
                break;
            case 'z': AppendOffset(out, Clocks::Device().CurrentOffset(), length); break;
            case 'K':
                length = 1;
                if (value.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (value.Kind() == DateTimeKind::Local)
                    AppendOffset(out, Clocks::Device().CurrentOffset(), 3);
                break;
            case ':':
                length = 1;
                out += Culture::TimeSeparator;
                break;
            case '/':
                length = 1;
                out += Culture::DateSeparator;
                break;
            case '\'':
            case '"': {
                size_t pos = i + 1;
                bool closed = false;
                // Only the quote character that opened the literal closes it, so the other kind
                // can stand inside as plain text. A backslash copies the next character as it is,
                // even a closing quote.
                while (pos < format.size()) {
                    const char c = format[pos++];
                    if (c == ch) {
                        closed = true;
                        break;
                    }
                    if (c == '\\') {
                        if (pos == format.size()) return false;
                        out += format[pos++];
                    } else {
                        out += c;
                    }
                }
                if (!closed) return false;
                // Covers both quotes and any backslashes, so scanning resumes right after the
                // closing quote.
                length = static_cast<int>(pos - i);
                break;
            }
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') return false;
                // Formats the next character alone as a custom specifier, so "%d" writes the bare
                // day where "d" would be a standard format. Passing the same out lets "%F" still
                // remove a point written before it. Since "%%" is refused above, the recursion
                // goes one level deep.
                if (!FormatCustom(value, format.substr(i + 1, 1), out)) return false;
                length = 2;
                break;
            case '\\':
                if (i + 1 >= format.size()) return false;
                out += format[i + 1];
                length = 2;
                break;
            default:
                length = 1;
                out += ch;
                break;
        }
        i += static_cast<size_t>(length);
    }
    return true;
}

}  // namespace

// Returns only the pattern. 'F' and 'U' share one, and the shift to UTC that sets 'U' apart is
// made in TryFormatDate.
std::optional<std::string> DateFormat::ExpandStandard(char letter) {
    const auto join = [](std::string_view a, std::string_view b) { return std::string(a) + " " + std::string(b); };
    switch (letter) {
        case 'd': return std::string(Culture::ShortDatePattern);
        case 'D': return std::string(Culture::LongDatePattern);
        case 'f': return join(Culture::LongDatePattern, Culture::ShortTimePattern);
        case 'F':
        case 'U': return join(Culture::LongDatePattern, Culture::LongTimePattern);
        case 'g': return join(Culture::ShortDatePattern, Culture::ShortTimePattern);
        case 'G': return std::string(Culture::GeneralPattern);
        case 'm':
        case 'M': return std::string(Culture::MonthDayPattern);
        case 'o':
        case 'O': return std::string(Culture::RoundTripPattern);
        // Patterns like this one quote their fixed text, since FormatCustom would otherwise read
        // the M in GMT as a month.
        case 'r':
        case 'R': return std::string(Culture::HttpDatePattern);
        case 's': return std::string(Culture::SortablePattern);
        case 't': return std::string(Culture::ShortTimePattern);
        case 'T': return std::string(Culture::LongTimePattern);
        case 'u': return std::string(Culture::UniversalSortablePattern);
        case 'y':
        case 'Y': return std::string(Culture::YearMonthPattern);
        default: return std::nullopt;
    }
}

std::optional<std::string> Culture::TryFormatDate(const DateTime& value, std::string_view format) {
    if (format.empty()) format = "G";
    std::string pattern(format);
    DateTime instant = value;
    // A single character is always looked up as a standard format, never as a custom one: "H" is
    // refused, while "%H" writes the hour.
    if (format.size() == 1) {
        auto expanded = DateFormat::ExpandStandard(format[0]);
        if (!expanded) return std::nullopt;
        pattern = std::move(*expanded);
        // At an offset of +05:30, 12:00 is written as 06:30. Unspecified values are shifted just
        // like Local ones.
        if (format[0] == 'U' && value.Kind() != DateTimeKind::Utc)
            instant = DateTime::SpecifyKind(value - Clocks::Device().CurrentOffset(), DateTimeKind::Utc);
    }
    std::string out;
    if (!FormatCustom(instant, pattern, out)) return std::nullopt;
    return out;
}

std::string Culture::FormatDate(const DateTime& value, std::string_view format) {
    if (auto text = TryFormatDate(value, format)) return *text;
    Log::Error("Culture: invalid date format \"" + std::string(format) + "\"; using the general form");
    // Dereferenced without a check because GeneralPattern holds only specifiers and separators
    // that FormatCustom cannot refuse. A change to that pattern must keep this true.
    return *TryFormatDate(value, "G");
}

}  // namespace Engine
