// Date parsing of the culture: the runtime's exact parse against a custom format, and the
// lenient parser used for dates in configuration.
#include <array>
#include <string>

#include "engine/culture/culture.h"
#include "engine/culture/date_format.h"
#include "engine/time/clock.h"

namespace Engine {

namespace {

// Highest year a two-digit year may stand for, as applied in Build: 29 becomes 2029, while 30
// becomes 1930.
constexpr int TwoDigitYearMax = 2029;

// Space, or one of tab, line feed, vertical tab, form feed and carriage return, which are
// contiguous in ASCII.
bool IsWhite(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
// Folds ASCII letters only; other bytes come back unchanged, so the names compared through it must
// agree byte for byte outside A to Z.
char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch; }

// Forward reader over the text being parsed. The position moves only past characters that were
// matched, so it never exceeds the text's length; the unsigned subtraction in MatchIgnoreCase and
// the substr in Match depend on that. It holds a view, so the text must outlive it.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    size_t Position() const { return pos_; }
    // Meant for a value taken from Position() earlier; there is no bounds check.
    void Rewind(size_t pos) { pos_ = pos; }

    bool Match(char ch) {
        // Peek returns '\0' at the end, so without the AtEnd test a match on '\0' would step past
        // the text.
        if (Peek() != ch || AtEnd()) return false;
        ++pos_;
        return true;
    }
    bool Match(std::string_view word) {
        if (!text_.substr(pos_).starts_with(word)) return false;
        pos_ += word.size();
        return true;
    }
    bool MatchIgnoreCase(std::string_view word) {
        if (text_.size() - pos_ < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (Lower(text_[pos_ + i]) != Lower(word[i])) return false;
        pos_ += word.size();
        return true;
    }
    // Between min and max ASCII digits (greedy).
    bool Digits(int min, int max, int& value, int* count = nullptr) {
        // Reset first, so value holds 0 when no digit is found, even for callers that accept zero
        // digits.
        value = 0;
        int n = 0;
        while (n < max && !AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++n;
        }
        if (count) *count = n;
        // Too few digits: the cursor goes back to where it was, so a failed read consumes nothing.
        if (n < min) {
            pos_ -= static_cast<size_t>(n);
            return false;
        }
        return true;
    }
    // Index of the longest name matching here (any case), or -1.
    template <size_t N>
    int MatchName(const std::array<std::string_view, N>& names) {
        int best = -1;
        size_t bestLength = 0;
        for (size_t i = 0; i < N; ++i) {
            // Every candidate is tried from the same position. Taking the longest keeps a name
            // that is the beginning of another from winning, and an empty name can't win because
            // its size must exceed 0.
            const size_t start = pos_;
            if (MatchIgnoreCase(names[i]) && names[i].size() > bestLength) {
                best = static_cast<int>(i);
                bestLength = names[i].size();
            }
            pos_ = start;
        }
        // bestLength is still 0 when nothing matched, so a miss leaves the cursor in place and the
        // caller can try another list.
        pos_ += bestLength;
        return best;
    }
    void SkipWhite() {
        while (!AtEnd() && IsWhite(text_[pos_])) ++pos_;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

enum class TimeMark { None, Am, Pm };

// What has been read from the text so far; Build turns it into a date. -1 means "not read", which
// keeps an explicit 0, such as minute 0, distinct from a missing field.
struct Fields {
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
    int64_t fractionTicks = -1;
    int dayOfWeek = -1;
    bool twoDigitYear = false;
    bool hour12 = false;
    TimeMark timeMark = TimeMark::None;
    // Tells an explicit zero offset from no zone at all; offset counts only when this is set.
    bool zoneUsed = false;
    TimeSpan offset;
};

// A field read twice must read the same.
bool SetField(int& field, int value) {
    // Lets a format name a field twice: with "d dd", the text "5 05" passes and "5 06" fails.
    if (field != -1 && field != value) return false;
    field = value;
    return true;
}

int64_t FractionTicks(int value, int digits) {
    // Scales a fraction to seven decimal places, the resolution of a tick: ".5" arrives as 5 with
    // 1 digit and gives 5000000, ".123" gives 1230000. The digit count is needed because ".5" and
    // ".05" both have the value 5.
    int64_t ticks = value;
    for (int i = digits; i < 7; ++i) ticks *= 10;
    return ticks;
}

// "+h", "+hh" (length 1, 2) or "+h:mm", "+hhmm" (length 3 and more).
bool ParseOffset(Cursor& in, int length, TimeSpan& offset) {
    const char sign = in.Peek();
    if (sign != '+' && sign != '-') return false;
    in.Match(sign);
    int hours = 0, minutes = 0;
    if (length <= 2) {
        // Length 1 takes one or two digits, length 2 insists on two; minutes stay 0 in both cases.
        if (!in.Digits(length == 1 ? 1 : 2, 2, hours)) return false;
    } else {
        if (!in.Digits(1, 2, hours)) return false;
        // The colon is optional, so "+05:30" and "+0530" both pass. The hour is greedy, though:
        // "+530" is read as hour 53 with one digit left for the minutes, and fails.
        in.Match(':');
        if (!in.Digits(2, 2, minutes)) return false;
    }
    if (hours > 14 || minutes > 59) return false;
    offset = TimeSpan(hours, minutes, 0);
    // Negated as a whole, so the sign covers the minutes too: "-3:30" is minus 210 minutes.
    if (sign == '-') offset = -offset;
    return true;
}

// Walks format and text in step. Each round takes one token of the format, consumes the text it
// stands for and moves i on by length, which starts as the run of equal letters and is overridden
// by tokens of another size. On failure the cursor and f are left half-filled, so callers must
// drop them.
bool ParseByFormat(Cursor& in, std::string_view format, Fields& f) {
    size_t i = 0;
    auto repeat = [&](size_t pos) {
        size_t end = pos + 1;
        while (end < format.size() && format[end] == format[pos]) ++end;
        return static_cast<int>(end - pos);
    };
    while (i < format.size()) {
        const char ch = format[i];
        int length = repeat(i);
        int value = 0;
        switch (ch) {
            case 'g':
                if (!in.MatchIgnoreCase("A.D.")) return false;
                break;
            case 'y':
                // Build later picks the century for years read by "y" or "yy"; longer runs are
                // taken literally.
                if (length <= 2) f.twoDigitYear = true;
                // "y" accepts one or two digits, while every longer run needs exactly as many
                // digits as it has letters.
                if (!in.Digits(length == 1 ? 1 : length, length == 1 ? 2 : length, value)) return false;
                if (!SetField(f.year, value)) return false;
                break;
            case 'M':
                if (length <= 2) {
                    if (!in.Digits(length, 2, value)) return false;
                } else {
                    // MatchName counts from 0 and gives -1 on a miss; adding 1 yields months 1 to
                    // 12 with 0 as the miss.
                    value = in.MatchName(length == 3 ? Culture::AbbreviatedMonthNames : Culture::MonthNames) + 1;
                    if (value == 0) return false;
                }
                if (!SetField(f.month, value)) return false;
                break;
            case 'd':
                if (length <= 2) {
                    if (!in.Digits(length, 2, value)) return false;
                    if (!SetField(f.day, value)) return false;
                } else {
                    // No shift here: the index stays zero-based, because Build compares it with
                    // the numeric value of DayOfWeek.
                    value = in.MatchName(length == 3 ? Culture::AbbreviatedDayNames : Culture::DayNames);
                    if (value < 0 || !SetField(f.dayOfWeek, value)) return false;
                }
                break;
            case 'h':
            case 'H':
            case 'm':
            case 's': {
                if (!in.Digits(length < 2 ? 1 : 2, 2, value)) return false;
                // "h" and "H" share one field, so a format that uses both must read the same
                // number twice.
                int& field = ch == 'm' ? f.minute : ch == 's' ? f.second : f.hour;
                if (!SetField(field, value)) return false;
                if (ch == 'h') f.hour12 = true;
                break;
            }
            case 'f':
            case 'F': {
                if (length > 7) return false;
                int digits = 0;
                // With a minimum of 0 this can't fail. "f" then demands the full count, while "F"
                // accepts fewer digits or none, which count as zero ticks.
                in.Digits(0, length, value, &digits);
                if (ch == 'f' && digits != length) return false;
                const int64_t ticks = FractionTicks(value, digits);
                if (f.fractionTicks >= 0 && f.fractionTicks != ticks) return false;
                f.fractionTicks = ticks;
                break;
            }
            case 't': {
                TimeMark mark = TimeMark::None;
                if (length == 1) {
                    if (in.Match(Culture::AmDesignator[0])) mark = TimeMark::Am;
                    else if (in.Match(Culture::PmDesignator[0])) mark = TimeMark::Pm;
                } else {
                    if (in.MatchIgnoreCase(Culture::AmDesignator)) mark = TimeMark::Am;
                    else if (in.MatchIgnoreCase(Culture::PmDesignator)) mark = TimeMark::Pm;
                }
                // Fails when neither designator is present, and when a second marker contradicts
                // the first.
                if (mark == TimeMark::None || (f.timeMark != TimeMark::None && f.timeMark != mark)) return false;
                f.timeMark = mark;
                break;
            }
            case 'z': {
                TimeSpan offset;
                if (!ParseOffset(in, length, offset)) return false;
                if (f.zoneUsed && offset != f.offset) return false;
                f.zoneUsed = true;
                f.offset = offset;
                break;
            }
            case 'K':
                // Each K stands alone, even in a run. It takes "Z", an offset, or nothing; in the
                // last case zoneUsed is untouched and the date carries no zone.
                length = 1;
                if (in.Match('Z')) {
                    if (f.zoneUsed && f.offset != TimeSpan::Zero()) return false;
                    f.zoneUsed = true;
                    f.offset = TimeSpan::Zero();
                } else if (in.Peek() == '+' || in.Peek() == '-') {
                    TimeSpan offset;
                    if (!ParseOffset(in, 3, offset)) return false;
                    if (f.zoneUsed && offset != f.offset) return false;
                    f.zoneUsed = true;
                    f.offset = offset;
                }
                break;
            case ':':
                length = 1;
                // The plain character is accepted beside the culture's own separator.
                if (!in.Match(':') && !in.Match(Culture::TimeSeparator)) return false;
                break;
            case '/':
                length = 1;
                if (!in.Match('/') && !in.Match(Culture::DateSeparator)) return false;
                break;
            case '\'':
            case '"': {
                size_t pos = i + 1;
                bool closed = false;
                while (pos < format.size()) {
                    char c = format[pos++];
                    if (c == ch) {
                        closed = true;
                        break;
                    }
                    // A backslash works inside quotes as well, so a quoted literal can contain its
                    // own quote character.
                    if (c == '\\') {
                        if (pos == format.size()) return false;
                        c = format[pos++];
                    }
                    if (!in.Match(c)) return false;
                }
                if (!closed) return false;
                // The token spans both quotes: for 'at' at i = 0, pos ends at 4 and all four
                // characters are skipped.
                length = static_cast<int>(pos - i);
                break;
            }
            case '%':
                // Marks the next letter as a specifier of its own ("%d").
                if (i + 1 >= format.size() || format[i + 1] == '%') return false;
                // Only the percent sign is consumed; the next round reads the letter after it as a
                // normal specifier.
                length = 1;
                break;
            case '\\':
                if (i + 1 >= format.size() || !in.Match(format[i + 1])) return false;
                length = 2;
                break;
            case '.':
                length = 1;
                if (!in.Match('.')) {
                    // ".FFF" with no point in the text: the optional fraction is absent.
                    if (i + 1 < format.size() && format[i + 1] == 'F') {
                        // Skips the point together with the whole run of F, so "s.FFF" accepts "7"
                        // as well as "7.25".
                        length += repeat(i + 1);
                        break;
                    }
                    return false;
                }
                break;
            default:
                length = 1;
                // Any other character, spaces included, must appear in the text exactly as
                // written.
                if (!in.Match(ch)) return false;
                break;
        }
        i += static_cast<size_t>(length);
    }
    // Text left over after the format is used up is a mismatch.
    return in.AtEnd();
}

// Fills the gaps, settles century, 12-hour clock and zone, and validates the result. It takes f by
// value, so the caller's fields stay as read.
std::optional<DateTime> Build(Fields f) {
    if (f.twoDigitYear && f.year >= 0 && f.year < 100)
        f.year += (TwoDigitYearMax / 100 - (f.year > TwoDigitYearMax % 100 ? 1 : 0)) * 100;
    if (f.year == -1 || f.month == -1 || f.day == -1) {
        // The clock is read only when a date part is missing, and just once, so parts taken from
        // it belong to the same moment.
        const DateTime now = Clocks::Device().LocalNow();
        if (f.month == -1 && f.day == -1) {
            // A time alone gets today's date and a year alone gets 1 January. Otherwise a missing
            // year is the current one and a missing month or day is 1.
            if (f.year == -1) {
                f.year = now.Year();
                f.month = now.Month();
                f.day = now.Day();
            } else {
                f.month = 1;
                f.day = 1;
            }
        } else {
            if (f.year == -1) f.year = now.Year();
            if (f.month == -1) f.month = 1;
            if (f.day == -1) f.day = 1;
        }
    }
    if (f.hour == -1) f.hour = 0;
    if (f.minute == -1) f.minute = 0;
    if (f.second == -1) f.second = 0;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. This must come before TryCreate, which
    // gets the 24-hour value.
    if (f.hour12) {
        if (f.hour > 12) return std::nullopt;
        if (f.timeMark == TimeMark::Pm) {
            if (f.hour != 12) f.hour += 12;
        } else if (f.hour == 12) {
            f.hour = 0;  // no designator counts as AM
        }
    } else if ((f.timeMark == TimeMark::Am && f.hour >= 12) || (f.timeMark == TimeMark::Pm && f.hour < 12)) {
        // On the 24-hour clock a designator only confirms the hour: "13 PM" passes, "13 AM"
        // doesn't.
        return std::nullopt;
    }
    auto value = DateTime::TryCreate(f.year, f.month, f.day, f.hour, f.minute, f.second);
    if (!value) return std::nullopt;
    // A weekday in the text never selects a date; it only has to agree with the one given.
    if (f.dayOfWeek >= 0 && static_cast<int>(value->DayOfWeek()) != f.dayOfWeek) return std::nullopt;
    if (f.fractionTicks > 0) value = value->AddTicks(f.fractionTicks);
    // The offset is local time minus UTC, so it is subtracted: 12:00 at +02:00 becomes 10:00 UTC.
    if (f.zoneUsed) return DateTime::TryFromTicks(value->Ticks() - f.offset.Ticks(), DateTimeKind::Utc);
    return value;
}

// " H:mm[:ss[.f]]" with optional " AM"/" PM" and zone, after a date of the lenient parser.
bool ParseLenientTime(Cursor& in, Fields& f) {
    int hour = 0, minute = 0, second = 0;
    if (!in.Digits(1, 2, hour) || !in.Match(':') || !in.Digits(2, 2, minute)) return false;
    if (in.Match(':')) {
        if (!in.Digits(2, 2, second)) return false;
        if (in.Match('.')) {
            int digits = 0, value = 0;
            // One to seven digits; an eighth stays unread and makes ParseDate fail at its end
            // check.
            if (!in.Digits(1, 7, value, &digits)) return false;
            f.fractionTicks = FractionTicks(value, digits);
        }
    }
    f.hour = hour, f.minute = minute, f.second = second;
    // Blanks are skipped on trial for the designator. Without one the cursor returns to them, so a
    // zone must follow the time directly: "10:30Z" is read, "10:30 Z" isn't.
    const size_t beforeMark = in.Position();
    in.SkipWhite();
    if (in.MatchIgnoreCase(Culture::AmDesignator))
        f.timeMark = TimeMark::Am;
    else if (in.MatchIgnoreCase(Culture::PmDesignator))
        f.timeMark = TimeMark::Pm;
    else
        in.Rewind(beforeMark);
    if (f.timeMark != TimeMark::None) {
        if (f.hour > 12) return false;
        // Sends Build down the 12-hour path, which does the conversion.
        f.hour12 = true;
    }
    if (in.Match('Z')) {
        f.zoneUsed = true;
    } else if (in.Peek() == '+' || in.Peek() == '-') {
        if (!ParseOffset(in, 3, f.offset)) return false;
        f.zoneUsed = true;
    }
    return true;
}

}  // namespace

// A one-letter format is always taken as a standard format and fails if it isn't one; a single
// custom specifier has to be written with a percent sign, such as "%d".
std::optional<DateTime> Culture::ParseDateExact(std::string_view text, std::string_view format) {
    if (format.empty()) return std::nullopt;
    std::string pattern(format);
    if (format.size() == 1) {
        auto expanded = DateFormat::ExpandStandard(format[0]);
        if (!expanded) return std::nullopt;
        pattern = std::move(*expanded);
    }
    Cursor in(text);
    Fields fields;
    if (!ParseByFormat(in, pattern, fields)) return std::nullopt;
    return Build(fields);
}

std::optional<DateTime> Culture::ParseHttpDate(std::string_view text) {
    auto value = ParseDateExact(text, HttpDatePattern);
    if (!value) return std::nullopt;
    return DateTime::SpecifyKind(*value, DateTimeKind::Utc);
}

// Tries ISO first, then year-month-day, then day-month-year with a numeric or named month. Numeric
// dates that don't start with the year are day first: "05/06/2024" is 5 June.
std::optional<DateTime> Culture::ParseDate(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    if (auto iso = DateTime::ParseIso(text)) return iso;

    Cursor in(text);
    Fields f;
    int first = 0, firstDigits = 0;
    // The digit count decides the order: four digits are a year, one or two a day, and three fit
    // neither.
    if (!in.Digits(1, 4, first, &firstDigits) || firstDigits == 3) return std::nullopt;
    const bool yearFirst = firstDigits == 4;
    const char separator = in.Peek();
    if (yearFirst) {
        f.year = first;
        if (separator != '-' && separator != '/') return std::nullopt;
        in.Match(separator);
        // The second separator must equal the first, so "2024-03/05" fails. Ranges aren't checked
        // here; Build passes the numbers to TryCreate.
        if (!in.Digits(1, 2, f.month) || !in.Match(separator) || !in.Digits(1, 2, f.day)) return std::nullopt;
    } else {
        f.day = first;
        if (separator == '-' || separator == '/' || separator == '.') {
            in.Match(separator);
            if (!in.Digits(1, 2, f.month) || !in.Match(separator)) return std::nullopt;
        } else if (IsWhite(separator)) {
            in.SkipWhite();
            // Full names go first: an abbreviation that starts the full name would match only part
            // of it, and the blank required next would be missing.
            int month = in.MatchName(MonthNames);
            if (month < 0) month = in.MatchName(AbbreviatedMonthNames);
            if (month < 0 || !IsWhite(in.Peek())) return std::nullopt;
            f.month = month + 1;
            in.SkipWhite();
        } else {
            return std::nullopt;
        }
        // The year needs four digits here, so the two-digit century rule never applies to lenient
        // dates.
        if (!in.Digits(4, 4, f.year)) return std::nullopt;
    }

    if (!in.AtEnd()) {
        // "T" joins date and time only after a year-first date; otherwise at least one blank is
        // required.
        if (yearFirst && in.Peek() == 'T') {
            in.Match('T');
        } else {
            if (!IsWhite(in.Peek())) return std::nullopt;
            in.SkipWhite();
        }
        if (!ParseLenientTime(in, f) || !in.AtEnd()) return std::nullopt;
    }
    return Build(f);
}

}  // namespace Engine
