/*
 * Rounds numbers and turns single FormatArg values into text. The rounding overloads that take a
 * decimals count share one template that scales, rounds and scales back, and differ only in the
 * rounding function they hand it. Formatting visits the variant inside a FormatArg and picks a
 * formatter by the held type, leaving number formats to NumberFormat and dates to the date
 * functions. FormatValue tries the requested format first and falls back to a text that needs no
 * format.
 */
#include "engine/culture/culture.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/culture/number_format.h"

namespace Engine {

namespace {

// std::round sends halves away from zero, so exact halves take another path: halve, round, double.
// 2.5 becomes 1.25, 1, then 2; 3.5 becomes 1.75, 2, then 4. Half of such a value ends in .25 or
// .75, so the inner round never meets a tie.
template <typename T>
T HalfEven(T value) {
    const T rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == T(0.5)) return T(2) * std::round(value / T(2));
    return rounded;
}

// Every entry is exact in its type. The table lengths match the limits 15 and 6 passed to
// CheckedDecimals, so a change to one needs a change to the other.
constexpr double DoublePowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr float FloatPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f};

// The result indexes the power tables, so it must lie in range: -1 becomes 0, and 20 becomes 15
// for a double.
int CheckedDecimals(int decimals, int max) {
    if (decimals >= 0 && decimals <= max) return decimals;
    Log::Error("Culture: rounding to " + std::to_string(decimals) + " decimals is out of range 0.." +
               std::to_string(max) + "; clamped");
    return decimals < 0 ? 0 : max;
}

template <typename T, typename Round>
T RoundToDecimals(T value, int decimals, Round round) {
    constexpr bool single = std::is_same_v<T, float>;
    const int digits = CheckedDecimals(decimals, single ? 6 : 15);
    const T limit = single ? T(1e8f) : T(1e16);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // returned unchanged along with infinities and values too large to have a fraction.
    if (!(std::fabs(value) < limit)) return value;
    const T power = single ? T(FloatPowers[digits]) : T(DoublePowers[digits]);
    // 1.25 to one decimal scales to 12.5, giving 1.2 half to even and 1.3 away from zero. The
    // product is itself a binary value: 1.005 times 100 falls just under 100.5, so two decimals
    // give 1.
    T scaled = value * power;
    scaled = round(scaled);
    return scaled / power;
}

// Takes no format for the value, so there is nothing to refuse. The last branch is reached only by
// TimeSpan; a new variant alternative without its own branch would need a ToString as well.
std::string PlainText(const FormatArg& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int64_t>) return Culture::FormatInteger(v);
            else if constexpr (std::is_same_v<T, uint64_t>) return Culture::FormatUnsigned(v);
            else if constexpr (std::is_same_v<T, double>) return Culture::FormatDouble(v);
            else if constexpr (std::is_same_v<T, float>) return Culture::FormatFloat(v);
            else if constexpr (std::is_same_v<T, bool>) return Culture::FormatBool(v);
            else if constexpr (std::is_same_v<T, char>) return std::string(1, v);
            else if constexpr (std::is_same_v<T, std::string_view>) return std::string(v);
            else if constexpr (std::is_same_v<T, DateTime>) return Culture::FormatDate(v);
            else return v.ToString();
        },
        value.value());
}

}  // namespace

double Culture::RoundHalfEven(double value) { return HalfEven(value); }
float Culture::RoundHalfEven(float value) { return HalfEven(value); }
double Culture::RoundAwayFromZero(double value) { return std::round(value); }
float Culture::RoundAwayFromZero(float value) { return std::round(value); }

double Culture::RoundHalfEven(double value, int decimals) {
    // A lambda is passed because HalfEven is a template and std::round is overloaded, so neither
    // name alone tells the compiler which function is meant.
    return RoundToDecimals(value, decimals, [](double v) { return HalfEven(v); });
}
float Culture::RoundHalfEven(float value, int decimals) {
    return RoundToDecimals(value, decimals, [](float v) { return HalfEven(v); });
}
double Culture::RoundAwayFromZero(double value, int decimals) {
    return RoundToDecimals(value, decimals, [](double v) { return std::round(v); });
}
float Culture::RoundAwayFromZero(float value, int decimals) {
    return RoundToDecimals(value, decimals, [](float v) { return std::round(v); });
}

std::string Culture::FormatInteger(int64_t value) { return std::to_string(value); }
std::string Culture::FormatUnsigned(uint64_t value) { return std::to_string(value); }
std::string Culture::FormatDouble(double value) { return NumberFormat::Shortest(value); }
std::string Culture::FormatFloat(float value) { return NumberFormat::Shortest(value); }

// The bool, char and string branches never look at the format, so they cannot fail whatever it
// holds.
std::optional<std::string> Culture::TryFormatValue(const FormatArg& value, std::string_view format) {
    return std::visit(
        [format](const auto& v) -> std::optional<std::string> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int64_t>) return NumberFormat::FormatSigned(v, format);
            else if constexpr (std::is_same_v<T, uint64_t>) return NumberFormat::FormatUnsigned(v, format);
            else if constexpr (std::is_same_v<T, double>) return NumberFormat::FormatDouble(v, format);
            else if constexpr (std::is_same_v<T, float>) return NumberFormat::FormatFloat(v, format);
            else if constexpr (std::is_same_v<T, bool>) return Culture::FormatBool(v);
            else if constexpr (std::is_same_v<T, char>) return std::string(1, v);
            else if constexpr (std::is_same_v<T, std::string_view>) return std::string(v);
            else if constexpr (std::is_same_v<T, DateTime>) return Culture::TryFormatDate(v, format);
            else return v.TryFormat(format);
        },
        value.value());
}

std::string Culture::FormatValue(const FormatArg& value, std::string_view format) {
    if (auto text = TryFormatValue(value, format)) return *text;
    Log::Error("Culture: invalid format string \"" + std::string(format) + "\"; writing the plain text");
    return PlainText(value);
}

}  // namespace Engine
