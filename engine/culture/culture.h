#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

namespace Engine {

// What a number text may contain besides digits; the runtime's bit values.
enum class NumberStyles : uint32_t {
    None = 0,
    AllowLeadingWhite = 0x1,
    AllowTrailingWhite = 0x2,
    AllowLeadingSign = 0x4,
    AllowTrailingSign = 0x8,
    AllowParentheses = 0x10,
    AllowDecimalPoint = 0x20,
    AllowThousands = 0x40,
    AllowExponent = 0x80,
    AllowCurrencySymbol = 0x100,
    AllowHexSpecifier = 0x200,
    Integer = 0x7,      // white on both sides, leading sign
    HexNumber = 0x203,  // white on both sides, hex digits only
    Number = 0x6F,      // Integer, trailing sign, decimal point, thousands
    Float = 0xA7,       // Integer, decimal point, exponent
    Currency = 0x17F,   // Number, parentheses, currency symbol
    Any = 0x1FF,        // everything but hex
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) { return (styles & flag) != NumberStyles::None; }

// One argument of a composite format. Holds strings by view: build it only as a parameter
// (the referenced text must outlive the formatting call).
class FormatArg {
public:
    using Value = std::variant<int64_t, uint64_t, double, float, bool, char, std::string_view, DateTime, TimeSpan>;

    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T value) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_signed_v<T>)
            value_ = static_cast<int64_t>(value);
        else
            value_ = static_cast<uint64_t>(value);
    }
    FormatArg(bool value) : value_(value) {}
    FormatArg(char value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(const char* value) : value_(value ? std::string_view(value) : std::string_view()) {}
    FormatArg(std::string_view value) : value_(value) {}
    FormatArg(const std::string& value) : value_(std::string_view(value)) {}
    FormatArg(DateTime value) : value_(value) {}
    FormatArg(TimeSpan value) : value_(value) {}

    const Value& value() const { return value_; }

private:
    Value value_;
};

// The game's forced culture, "en-In", with invariant number conventions ('.' decimal point,
// ',' grouping by threes, "¤" currency sign, "NaN"/"Infinity"), English month and day names,
// and its own date patterns below. Reproduces the managed runtime's formatting and parsing
// rules without the C++ locale or the host time zone. Nothing here throws: bad input gives
// nullopt from the Try/Parse functions, or a logged error and a fallback text.
struct Culture {
    static constexpr std::string_view Name = "en-In";

    // Numbers.
    static constexpr std::string_view DecimalSeparator = ".";
    static constexpr std::string_view GroupSeparator = ",";
    static constexpr int GroupSize = 3;  // every grouping pattern groups by three
    static constexpr std::string_view NegativeSign = "-";
    static constexpr std::string_view PositiveSign = "+";
    static constexpr std::string_view CurrencySymbol = "\u00A4";
    static constexpr std::string_view PercentSymbol = "%";
    static constexpr std::string_view NaNSymbol = "NaN";
    static constexpr std::string_view PositiveInfinitySymbol = "Infinity";
    static constexpr std::string_view NegativeInfinitySymbol = "-Infinity";

    // Dates. '/' and ':' in a custom date format stand for these separators.
    static constexpr std::string_view DateSeparator = "-";
    static constexpr std::string_view TimeSeparator = ":";
    static constexpr std::string_view AmDesignator = "AM";
    static constexpr std::string_view PmDesignator = "PM";
    static constexpr std::array<std::string_view, 12> MonthNames = {
        "January", "February", "March", "April", "May", "June",
        "July", "August", "September", "October", "November", "December"};
    static constexpr std::array<std::string_view, 12> AbbreviatedMonthNames = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr std::array<std::string_view, 7> DayNames = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static constexpr std::array<std::string_view, 7> AbbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed",
                                                                            "Thu", "Fri", "Sat"};
    // Standard date formats: "d", "D", "t", "T", "M", "Y" and their combinations "f", "F",
    // "g", "G" (G is the default text of a date in this culture).
    static constexpr std::string_view ShortDatePattern = "dd-MM-yyyy";
    static constexpr std::string_view LongDatePattern = "dd MMMM yyyy";
    static constexpr std::string_view ShortTimePattern = "HH:mm";
    static constexpr std::string_view LongTimePattern = "HH:mm:ss";
    static constexpr std::string_view MonthDayPattern = "dd MMMM";
    static constexpr std::string_view YearMonthPattern = "MMMM yyyy";
    static constexpr std::string_view GeneralPattern = "dd-MM-yyyy HH:mm:ss";
    // Culture-independent standard formats "o", "r", "s" and "u".
    static constexpr std::string_view RoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    static constexpr std::string_view HttpDatePattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    static constexpr std::string_view SortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    static constexpr std::string_view UniversalSortablePattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";

    // ---- Rounding ----
    // To the nearest integer, a half to the even neighbour (independent of the FPU mode).
    static double RoundHalfEven(double value);
    static float RoundHalfEven(float value);
    // To the nearest integer, a half away from zero.
    static double RoundAwayFromZero(double value);
    static float RoundAwayFromZero(float value);
    // The runtime's Math.Round(value, decimals): scale by 10^decimals, round, scale back (no
    // change when |value| >= 1e16). decimals outside 0..15 is clamped with an error. The
    // float overloads compute every step in single precision.
    static double RoundHalfEven(double value, int decimals);
    static float RoundHalfEven(float value, int decimals);
    static double RoundAwayFromZero(double value, int decimals);
    static float RoundAwayFromZero(float value, int decimals);

    // ---- Printing (invariant) ----
    static std::string FormatInteger(int64_t value);
    static std::string FormatUnsigned(uint64_t value);
    // The shortest text that reads back to the same value. Scientific notation ("1E+17",
    // "1E-05": mantissa, 'E', sign, at least two exponent digits) when the decimal exponent
    // is below -4 or at least max(digits, 17) (max(digits, 9) for floats); "-0" keeps its
    // sign; "NaN", "Infinity", "-Infinity".
    static std::string FormatDouble(double value);
    static std::string FormatFloat(float value);
    static std::string FormatBool(bool value) { return value ? "True" : "False"; }

    // ---- Format strings of single values ----
    // Numbers: empty/"G"/"R" (shortest; G with digits = that many significant digits),
    // "D[n]" (integers only), "F[n]", "N[n]" (grouped), "E[n]", "P[n]" ("n%", value x 100),
    // or a custom pattern of '0', '#', '.', ',' (grouping, or scaling by 1000 before the
    // point), '%', "E+0"-style exponents, ';' sections, 'quoted'/"quoted" literals, '\'
    // escapes and other characters copied as they are. F, N, E, P and custom patterns round
    // half away from zero on decimal digits: F/N/E/P on the exact binary value, custom
    // patterns on the value first cut to 15 significant digits (7 for floats), like the
    // runtime. Strings and booleans ignore the format; dates use FormatDate; spans use
    // TimeSpan::TryFormat. nullopt for an invalid format.
    static std::optional<std::string> TryFormatValue(const FormatArg& value, std::string_view format);
    // TryFormatValue, or on an invalid format logs an error and returns the plain text.
    static std::string FormatValue(const FormatArg& value, std::string_view format);

    // ---- Parsing ----
    // Strict: optional white space around, an optional leading sign, ASCII digits only.
    static std::optional<int32_t> ParseInt32(std::string_view text);
    static std::optional<int64_t> ParseInt64(std::string_view text);
    // With styles: e.g. Any accepts "1,234", " (12) ", "1e3", "¤5", "12-"; the value must be
    // integral ("1.0" is 1, "1.5" fails) and in range. HexNumber reads two's-complement hex.
    static std::optional<int32_t> ParseInt32(std::string_view text, NumberStyles styles);
    static std::optional<int64_t> ParseInt64(std::string_view text, NumberStyles styles);
    // Correctly rounded; a magnitude past the range gives +-Infinity, below it +-0. Also
    // reads "NaN", "Infinity", "-Infinity" (any case). Hex styles are refused with an error.
    static std::optional<double> ParseDouble(std::string_view text,
                                             NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
    static std::optional<float> ParseFloat(std::string_view text,
                                           NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);

    // ---- Dates ----
    // Custom specifiers: yyyy.. yy y, MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s,
    // f..fffffff, F..FFFFFFF (a point right before an empty F run is dropped), tt t, K, z zz
    // zzz, g, ':' and '/' (the culture's separators), 'quoted' literals, '\' escapes, '%'.
    // One letter is a standard format: d D f F g G M m o O r R s t T u U Y y. Empty = "G".
    // K writes "Z" for UTC, the offset for Local, nothing for Unspecified; z writes the
    // device clock's current offset whatever the kind, as the runtime writes the host's.
    // "r" and "u" write the ticks as they are (no conversion); "U" converts non-UTC kinds
    // with the device clock's current offset.
    static std::optional<std::string> TryFormatDate(const DateTime& value, std::string_view format);
    // TryFormatDate, or on an invalid format logs an error and returns the "G" text.
    static std::string FormatDate(const DateTime& value, std::string_view format);
    static std::string FormatDate(const DateTime& value) { return FormatDate(value, "G"); }

    // The whole text must match the format (same specifiers; one-letter standard formats
    // too); no white space beyond what the format has. Missing date parts default like the
    // runtime: none at all = the device clock's local date; a year alone = 1 January; a
    // missing year = the device clock's current year. "yy" maps 00-29 to 2000s, 30-99 to
    // 1900s. 'Z' (K) gives a UTC result; an offset (K, z) is converted to UTC, UTC kind.
    // A day name must agree with the date. Otherwise Unspecified.
    static std::optional<DateTime> ParseDateExact(std::string_view text, std::string_view format);
    // "ddd, dd MMM yyyy HH:mm:ss GMT", UTC kind.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);
    // The culture's lenient parser for dates in configuration: white space around; ISO 8601
    // (ParseIso forms); year first "yyyy-M-d" or "yyyy/M/d"; day first "d-M-yyyy",
    // "d/M/yyyy", "d.M.yyyy", "d MMM yyyy" or "d MMMM yyyy" (names in any case). Each may be
    // followed by " H:mm", " H:mm:ss" or " H:mm:ss.f" (year-first forms also by 'T'), then
    // optionally " AM"/" PM", then (after a time) "Z" or an offset, converted to UTC.
    // Everything else gives nullopt.
    static std::optional<DateTime> ParseDate(std::string_view text);

    // ---- Composite formatting ----
    // "{index[,alignment][:format]}" items with "{{" and "}}" escapes, e.g.
    // Format("{0:D2}:{1:D2}", 3, 45) == "03:45", Format("{0,5}|{1,-3}|", 12, "a") == "   12|a  |".
    // A bad pattern, a missing argument or an invalid item format logs an error and returns
    // the pattern unchanged.
    template <typename... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatArgs(pattern, list);
    }
    static std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);
    // nullopt (and no log line) where FormatArgs would log and return the pattern.
    static std::optional<std::string> TryFormatArgs(std::string_view pattern, std::span<const FormatArg> args);
};

}  // namespace Engine
