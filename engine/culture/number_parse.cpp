// Number parsing of the culture: the runtime's character-by-character number grammar,
// then std::from_chars on a cleaned buffer for floating-point values.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/culture/culture.h"

namespace Engine {

namespace {

// Bits outside this mask make ValidIntegerStyles and ParseFloating log an error and refuse the
// call before they read the text.
constexpr uint32_t ValidStyles = 0x3FF;
constexpr size_t MaxStoredDigits = 800;  // more than any double needs to round correctly

bool IsWhite(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The digits of a parsed number: value = 0.digits x 10^scale.
struct ParsedNumber {
    // Kept apart from the digits so that a floating-point "-0" can still come out as negative
    // zero.
    bool negative = false;
    // Holds no leading zeros and no separator, and is empty when the number is zero.
    std::string digits;
    // "12.5" is stored as digits "125" with scale 2, and "0.05" as digits "5" with scale -1.
    int scale = 0;
    bool nonZeroTail = false;  // digits beyond MaxStoredDigits were not all zero
};

// Decides two things in ParseNumber: whether trailing zeros are stored, and whether a plain zero
// keeps its minus sign.
enum class NumberKind { Integer, Floating };

// Reads in three stages, each stopping at the first character it cannot use: leading signs and
// symbols, then digits with an optional exponent, then trailing signs and symbols. Fields of
// `number` are adjusted in place rather than reset, so the caller must pass a fresh one. After a
// false return its contents are only partly filled.
bool ParseNumber(std::string_view text, NumberStyles styles, NumberKind kind, ParsedNumber& number) {
    // StateDigits records that some digit was seen, even a zero, while StateNonZero waits for the
    // first one that counts. Telling them apart lets "0" pass as a number and "." fail.
    constexpr int StateSign = 0x1, StateParens = 0x2, StateDigits = 0x4, StateNonZero = 0x8, StateDecimal = 0x10,
                  StateCurrency = 0x20;
    const bool allowCurrency = HasStyle(styles, NumberStyles::AllowCurrencySymbol);
    // Cleared by the first currency symbol, so one is accepted before or after the digits but not
    // in both places.
    bool currencyPending = allowCurrency;
    int state = 0;
    size_t p = 0;
    // Past the end this gives '\0', which is neither a digit nor white space, so the loops stop
    // there. A real '\0' inside the text stops them too, and the check of p at the end tells the
    // two cases apart.
    auto at = [&](size_t i) { return i < text.size() ? text[i] : '\0'; };
    auto matches = [&](std::string_view token) { return text.substr(std::min(p, text.size())).starts_with(token); };
    char ch = at(p);

    while (true) {
        // White space may not follow a sign ("- 5" is refused), unless a currency sign came too.
        if (!IsWhite(ch) || !HasStyle(styles, NumberStyles::AllowLeadingWhite) ||
            ((state & StateSign) != 0 && (state & StateCurrency) == 0)) {
            if (HasStyle(styles, NumberStyles::AllowLeadingSign) && (state & StateSign) == 0 &&
                (matches(Culture::PositiveSign) || matches(Culture::NegativeSign))) {
                number.negative = matches(Culture::NegativeSign);
                state |= StateSign;
            } else if (ch == '(' && HasStyle(styles, NumberStyles::AllowParentheses) && (state & StateSign) == 0) {
                // An opening parenthesis also counts as the sign, so "(5)" is -5 while "(-5)"
                // finds no digits and fails.
                state |= StateSign | StateParens;
                number.negative = true;
            } else if (currencyPending && matches(Culture::CurrencySymbol)) {
                state |= StateCurrency;
                currencyPending = false;
                // Stops one short because the step at the bottom of the loop consumes the symbol's
                // last character.
                p += Culture::CurrencySymbol.size() - 1;
            } else {
                break;
            }
        }
        ch = at(++p);
    }

    size_t digitCount = 0;
    size_t digitEnd = 0;
    while (true) {
        if (IsDigit(ch)) {
            state |= StateDigits;
            // Leading zeros are not stored. After the decimal point they lower the scale instead,
            // which is how "0.05" ends with scale -1.
            if (ch != '0' || (state & StateNonZero) != 0) {
                if (digitCount < MaxStoredDigits) {
                    number.digits.resize(digitCount + 1);
                    number.digits[digitCount] = ch;
                    // An integer keeps no trailing zeros: "1.0" stays integral.
                    if (ch != '0' || kind != NumberKind::Integer) digitEnd = digitCount + 1;
                } else if (ch != '0') {
                    // The digit itself is dropped, but ParseFloating still needs to know that the
                    // value lies slightly above the stored digits.
                    number.nonZeroTail = true;
                }
                // Counts integer-part digits even when they are no longer stored, so the magnitude
                // stays right for very long input.
                if ((state & StateDecimal) == 0) ++number.scale;
                ++digitCount;
                state |= StateNonZero;
            } else if ((state & StateDecimal) != 0) {
                --number.scale;
            }
        } else if (HasStyle(styles, NumberStyles::AllowDecimalPoint) && (state & StateDecimal) == 0 &&
                   matches(Culture::DecimalSeparator)) {
            state |= StateDecimal;
            // StateDecimal is set just once, so a second decimal separator ends the digits and is
            // left over as unread text.
            p += Culture::DecimalSeparator.size() - 1;
        } else if (HasStyle(styles, NumberStyles::AllowThousands) && (state & StateDigits) != 0 &&
                   (state & StateDecimal) == 0 && matches(Culture::GroupSeparator)) {
            // Separators are skipped wherever they fall between the first digit and the decimal
            // separator; the size of the groups is not checked.
            p += Culture::GroupSeparator.size() - 1;
        } else {
            break;
        }
        ch = at(++p);
    }
    // Cuts off the zeros an integer does not need: "1200" becomes digits "12" with scale 4, and
    // ToInteger puts the zeros back.
    number.digits.resize(digitEnd);
    if ((state & StateDigits) == 0) return false;

    if ((ch == 'E' || ch == 'e') && HasStyle(styles, NumberStyles::AllowExponent)) {
        // Remembered so that the letter can be handed back if no exponent digits follow it.
        const size_t mark = p;
        ch = at(++p);
        bool negativeExponent = false;
        if (matches(Culture::PositiveSign)) {
            p += Culture::PositiveSign.size();
        } else if (matches(Culture::NegativeSign)) {
            p += Culture::NegativeSign.size();
            negativeExponent = true;
        }
        ch = at(p);
        if (IsDigit(ch)) {
            int exponent = 0;
            do {
                exponent = exponent * 10 + (ch - '0');
                ch = at(++p);
                // Pinning the exponent and swallowing the remaining digits keeps a long run of
                // them from overflowing the int.
                if (exponent > 1000) {
                    exponent = 9999;
                    while (IsDigit(ch)) ch = at(++p);
                }
            } while (IsDigit(ch));
            // The exponent simply shifts the scale: "1e3" goes from scale 1 to 4, which ToInteger
            // reads as 1000.
            number.scale += negativeExponent ? -exponent : exponent;
        } else {
            // The letter is unread again, so the trailing stage may still match it as the start of
            // a currency symbol; otherwise it counts as leftover text.
            p = mark;
            ch = at(p);
        }
    }

    while (true) {
        if (!IsWhite(ch) || !HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
            // A trailing sign is accepted only if no leading sign or parenthesis was seen, so
            // "-5-" is refused.
            if (HasStyle(styles, NumberStyles::AllowTrailingSign) && (state & StateSign) == 0 &&
                (matches(Culture::PositiveSign) || matches(Culture::NegativeSign))) {
                if (matches(Culture::NegativeSign)) number.negative = true;
                state |= StateSign;
            } else if (ch == ')' && (state & StateParens) != 0) {
                state &= ~StateParens;
            } else if (currencyPending && matches(Culture::CurrencySymbol)) {
                currencyPending = false;
                p += Culture::CurrencySymbol.size() - 1;
            } else {
                break;
            }
        }
        ch = at(++p);
    }
    // An unclosed parenthesis or any unread character rejects the whole text; there is no partial
    // result.
    if ((state & StateParens) != 0 || p < text.size()) return false;
    // For zero the scale carries no meaning and must be cleared: "0.00" arrives here with scale
    // -2, which ToInteger would refuse as smaller than its digit count of 0.
    if ((state & StateNonZero) == 0) {
        number.scale = 0;
        if (kind == NumberKind::Integer && (state & StateDecimal) == 0) number.negative = false;
    }
    return true;
}

// Hex may be combined only with the flags contained in HexNumber, so a sign, decimal point or
// exponent style beside it is an error and not merely ignored.
bool ValidIntegerStyles(NumberStyles styles) {
    const auto bits = static_cast<uint32_t>(styles);
    if ((bits & ~ValidStyles) != 0 ||
        (HasStyle(styles, NumberStyles::AllowHexSpecifier) && (bits & ~static_cast<uint32_t>(NumberStyles::HexNumber)) != 0)) {
        Log::Error("Culture: invalid number styles " + std::to_string(bits));
        return false;
    }
    return true;
}

// Two's-complement hex of at most `maxDigits` significant digits, white space around.
std::optional<uint64_t> ParseHex(std::string_view text, NumberStyles styles, int maxDigits) {
    // There is no step for a sign or a prefix: "0x10" stops at the 'x' and fails the end-of-text
    // check.
    size_t p = 0;
    if (HasStyle(styles, NumberStyles::AllowLeadingWhite))
        while (p < text.size() && IsWhite(text[p])) ++p;
    uint64_t value = 0;
    int significant = 0;
    const size_t start = p;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        int digit = 0;
        if (IsDigit(c)) digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else break;
        // Leading zeros do not use up the limit, so "00000000FF" is fine with 8 digits. Checking
        // before the shift means that 16 digits fill the 64 bits exactly and no high bits are
        // lost.
        if (value != 0 || digit != 0) {
            if (++significant > maxDigits) return std::nullopt;
        }
        value = value << 4 | static_cast<uint64_t>(digit);
    }
    // White space alone, or an empty text, has no digits and is not zero.
    if (p == start) return std::nullopt;
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite))
        while (p < text.size() && IsWhite(text[p])) ++p;
    if (p != text.size()) return std::nullopt;
    return value;
}

// The parsed digits as an integer of magnitude at most `positiveMax` (+1 when negative).
std::optional<int64_t> ToInteger(const ParsedNumber& number, int precision, uint64_t positiveMax) {
    // A scale below the digit count means a fraction remains: "1.5" has two digits but scale 1. A
    // scale above the precision has too many integer digits for the target type.
    if (number.scale > precision || number.scale < static_cast<int>(number.digits.size())) return std::nullopt;
    uint64_t magnitude = 0;
    for (int i = 0; i < number.scale; ++i) {
        const uint64_t digit = i < static_cast<int>(number.digits.size()) ? number.digits[i] - '0' : 0;
        // Tested before multiplying, since an unsigned product would wrap silently and could then
        // pass the limit check.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // Negative numbers reach one further: for 32 bits, 2147483648 is accepted with a minus sign
    // and refused without one.
    const uint64_t limit = number.negative ? positiveMax + 1 : positiveMax;
    if (magnitude > limit) return std::nullopt;
    // The lowest value is built by subtracting 1 from the negated maximum, because its magnitude
    // does not fit in int64_t and could not be negated there.
    if (number.negative) return magnitude == positiveMax + 1 ? -static_cast<int64_t>(positiveMax) - 1
                                                             : -static_cast<int64_t>(magnitude);
    return static_cast<int64_t>(magnitude);
}

std::optional<int64_t> ParseInteger(std::string_view text, NumberStyles styles, int precision, uint64_t positiveMax,
                                    int hexDigits) {
    if (!ValidIntegerStyles(styles)) return std::nullopt;
    if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) {
        const auto bits = ParseHex(text, styles, hexDigits);
        if (!bits) return std::nullopt;
        // Narrowing to 32 bits first makes the sign bit count: "FFFFFFFF" becomes -1, not
        // 4294967295.
        if (hexDigits == 8) return static_cast<int32_t>(static_cast<uint32_t>(*bits));
        return static_cast<int64_t>(*bits);
    }
    ParsedNumber number;
    if (!ParseNumber(text, styles, NumberKind::Integer, number)) return std::nullopt;
    return ToInteger(number, precision, positiveMax);
}

// Folds only the ASCII letters; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] + 32) : a[i];
        const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] + 32) : b[i];
        if (x != y) return false;
    }
    return true;
}

// "NaN", "Infinity", "-Infinity", "+Infinity", "+NaN", "-NaN", any case.
template <typename T>
std::optional<T> ParseSymbol(std::string_view text, NumberStyles styles) {
    // Trims only this function's own view, and only on the sides the styles allow. The signs below
    // are accepted whatever the sign styles say.
    if (HasStyle(styles, NumberStyles::AllowLeadingWhite))
        while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite))
        while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    constexpr T infinity = std::numeric_limits<T>::infinity();
    // The whole text is compared before any sign is removed, since the negative infinity symbol is
    // matched as one piece. After a minus sign, only NaN is left to try.
    if (EqualsIgnoreCase(text, Culture::PositiveInfinitySymbol)) return infinity;
    if (EqualsIgnoreCase(text, Culture::NegativeInfinitySymbol)) return -infinity;
    if (EqualsIgnoreCase(text, Culture::NaNSymbol)) return std::numeric_limits<T>::quiet_NaN();
    if (text.starts_with(Culture::PositiveSign)) {
        text.remove_prefix(Culture::PositiveSign.size());
        if (EqualsIgnoreCase(text, Culture::PositiveInfinitySymbol)) return infinity;
        if (EqualsIgnoreCase(text, Culture::NaNSymbol)) return std::numeric_limits<T>::quiet_NaN();
        return std::nullopt;
    }
    if (text.starts_with(Culture::NegativeSign) &&
        EqualsIgnoreCase(text.substr(Culture::NegativeSign.size()), Culture::NaNSymbol))
        return std::numeric_limits<T>::quiet_NaN();
    return std::nullopt;
}

template <typename T>
std::optional<T> ParseFloating(std::string_view text, NumberStyles styles) {
    if ((static_cast<uint32_t>(styles) & ~ValidStyles) != 0 || HasStyle(styles, NumberStyles::AllowHexSpecifier)) {
        Log::Error("Culture: number styles " + std::to_string(static_cast<uint32_t>(styles)) +
                   " are not valid for a floating-point parse");
        return std::nullopt;
    }
    ParsedNumber number;
    // Symbols are tried only once the number grammar has failed, and on the untouched text.
    if (!ParseNumber(text, styles, NumberKind::Floating, number)) return ParseSymbol<T>(text, styles);
    // No digits means zero, and -T(0) keeps the sign that an integer parse would drop.
    if (number.digits.empty()) return number.negative ? -T(0) : T(0);

    std::string buffer = number.digits;
    // One extra nonzero digit stands for the dropped tail, so a value just above a rounding
    // midpoint is not mistaken for the midpoint itself.
    if (number.nonZeroTail) buffer += '1';
    buffer += 'e';
    // The size already includes the 'e', which the +1 makes up for. "12.5" gives "125e" of size 4,
    // so the exponent is 2 - 4 + 1 = -1 and the text reads "125e-1".
    buffer += std::to_string(static_cast<int64_t>(number.scale) - static_cast<int64_t>(buffer.size()) + 1);
    T value = 0;
    const auto result = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // from_chars reports overflow and underflow with the same code and leaves `value` alone, so
    // the scale decides between infinity and zero.
    if (result.ec == std::errc::result_out_of_range)
        value = number.scale > 0 ? std::numeric_limits<T>::infinity() : T(0);
    else if (result.ec != std::errc() || result.ptr != buffer.data() + buffer.size())
        return std::nullopt;
    return number.negative ? -value : value;
}

}  // namespace

std::optional<int32_t> Culture::ParseInt32(std::string_view text) { return ParseInt32(text, NumberStyles::Integer); }
std::optional<int64_t> Culture::ParseInt64(std::string_view text) { return ParseInt64(text, NumberStyles::Integer); }

std::optional<int32_t> Culture::ParseInt32(std::string_view text, NumberStyles styles) {
    // 10 is the digit count of 2147483647, and 8 hex digits fill 32 bits. Both paths return a
    // value within int32_t, so the cast below loses nothing.
    const auto value = ParseInteger(text, styles, 10, std::numeric_limits<int32_t>::max(), 8);
    if (!value) return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::optional<int64_t> Culture::ParseInt64(std::string_view text, NumberStyles styles) {
    // 9223372036854775807 has 19 digits, and 16 hex digits fill 64 bits.
    return ParseInteger(text, styles, 19, std::numeric_limits<int64_t>::max(), 16);
}

std::optional<double> Culture::ParseDouble(std::string_view text, NumberStyles styles) {
    return ParseFloating<double>(text, styles);
}

std::optional<float> Culture::ParseFloat(std::string_view text, NumberStyles styles) {
    return ParseFloating<float>(text, styles);
}

}  // namespace Engine
