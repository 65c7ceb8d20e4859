/*
 * Turns integers and floating-point values into text by a standard format (a letter with an
 * optional precision) or a custom pattern. Most paths first convert the value to a Number, a
 * string of decimal digits plus a scale, so rounding and layout work on characters without further
 * binary error. ParseSpecifier chooses the route: Standard rounds the Number and hands it to one
 * of the layout functions, Custom interprets a pattern, and Shortest prints the fewest digits that
 * read back to the same value. The layout functions expect a rounded Number and leave the sign to
 * their caller. A format that isn't supported yields nullopt.
 */
#include "engine/culture/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/culture/culture.h"

namespace Engine::NumberFormat {

namespace {

// Largest precision accepted after a format letter; anything above it makes the format invalid.
constexpr int MaxPrecision = 999;
// Significant digits kept before a custom pattern is applied. They hide the binary tail: 0.1 is
// stored as 0.1000000000000000055..., and 15 digits bring it back to 0.1.
constexpr int DoubleCustomDigits = 15;
constexpr int FloatCustomDigits = 7;
// Largest scale Shortest still writes out in full. For double, 1e16 has scale 17 and prints all
// its zeros, while 1e17 has scale 18 and prints as "1E+17".
constexpr int DoubleRoundTripDigits = 17;
constexpr int FloatRoundTripDigits = 9;

// A decimal number as the runtime's formatter sees it: value = 0.digits x 10^scale.
struct Number {
    bool negative = false;
    bool floating = false;  // floating-point values keep the sign of a zero
    // 123.45 is "12345" with scale 3, and 0.0012 is "12" with scale -2.
    std::string digits;     // significant digits, no leading or trailing zeros; empty = 0
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
    // Returns '\0' past the last digit, which callers test as "no digits left"; the character '0'
    // counts as true there.
    char At(size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

void Trim(Number& n) {
    size_t first = n.digits.find_first_not_of('0');
    // Zero has a single form, no digits and scale 0; the sign is left for later steps to decide.
    if (first == std::string::npos) {
        n.digits.clear();
        n.scale = 0;
        return;
    }
    // Each leading zero dropped moves the point: "00120" with scale 2 becomes "12" with scale 0,
    // both 0.12. Trailing zeros go without touching the scale.
    n.scale -= static_cast<int>(first);
    n.digits.erase(0, first);
    n.digits.erase(n.digits.find_last_not_of('0') + 1);
}

Number FromMagnitude(uint64_t magnitude, bool negative) {
    Number n;
    n.negative = negative;
    // The largest 64-bit value has 20 digits, so the conversion always fits.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    n.digits.assign(buffer, result.ptr);
    n.scale = static_cast<int>(n.digits.size());
    Trim(n);
    return n;
}

// Every digit of a finite double (its binary value is a terminating decimal).
Number ExactDecimal(double value) {
    Number n;
    n.floating = true;
    n.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0) return n;
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    // frexp puts the magnitude in [0.5, 1) times 2^exponent, so the last of 53 mantissa bits is
    // worth 2^(exponent-53), with 2^-1074 as the floor for subnormals. A multiple of 2^-k needs at
    // most k decimals, so this precision makes the output exact: 0.5 has exponent 0 and is asked
    // for 53 decimals.
    const int lowestBit = std::max(exponent - 53, -1074);
    const int precision = lowestBit < 0 ? -lowestBit : 0;
    // A double has at most 309 digits before the point, so 320 extra characters cover those and
    // the point itself.
    std::string buffer(static_cast<size_t>(precision) + 320, '\0');
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, precision);
    const std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    n.digits = std::string(whole);
    if (point != std::string_view::npos) n.digits += text.substr(point + 1);
    // The scale counts the digits before the point, including the lone "0" of values below 1; Trim
    // then corrects it. For 0.5 it goes from 1 to 0.
    n.scale = static_cast<int>(whole.size());
    Trim(n);
    return n;
}

// The fewest digits that read back to the same value of type T. It is a template because a float
// widened to double would need many more digits to be told from its neighbours.
template <typename T>
Number ShortestDecimal(T value) {
    Number n;
    n.floating = true;
    n.negative = std::signbit(value);
    const T magnitude = std::fabs(value);
    if (magnitude == 0) return n;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    for (char ch : text.substr(0, e))
        if (ch != '.') n.digits += ch;
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // from_chars doesn't accept a leading plus sign, which to_chars writes for exponents of zero
    // and above.
    if (!exponentText.empty() && exponentText[0] == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific text has one digit before the point and Number has none, hence the 1: 150 is
    // written "1.5e+02" and becomes "15" with scale 3.
    n.scale = exponent + 1;
    Trim(n);
    return n;
}

// Keeps `pos` leading digits, rounding up when the next digit is 5 or more.
void RoundNumber(Number& n, int pos) {
    int i = 0;
    const int size = static_cast<int>(n.digits.size());
    while (i < pos && i < size) ++i;
    // Nines at the cut are dropped so that the carry lands on the digit before them. 9.96 at pos 2
    // is "996": both nines fall away, the digits become "1" and the scale goes from 1 to 2, giving
    // 10.
    if (i == pos && i < size && n.digits[i] >= '5') {
        while (i > 0 && n.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++n.digits[i - 1];
        } else {
            ++n.scale;
            n.digits.assign(1, '1');
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[i - 1] == '0') --i;
    }
    // Nothing is left, as with a negative pos or a first dropped digit below 5. An integer loses
    // its sign here but a floating-point value keeps it, so -0.001 as "F2" prints "-0.00".
    if (i == 0) {
        if (!n.floating) n.negative = false;
        n.scale = 0;
    }
    n.digits.resize(static_cast<size_t>(i));
}

// minDigits pads with zeros and never cuts: -5 with three digits gives "E-005".
void FormatExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

void FormatFixed(std::string& out, const Number& n, int decimals, bool grouping) {
    size_t cur = 0;
    int digPos = n.scale;
    if (digPos > 0) {
        std::string whole;
        // Zeros trimmed from the digits are put back: "12" with scale 4 is written as 1200.
        for (; digPos > 0; --digPos) whole += n.At(cur) ? n.digits[cur++] : '0';
        if (grouping) {
            // Runs from the right, so an insertion never moves a position still to be used. With a
            // group size of 3, "1234567" is split at 4 and then at 1.
            for (size_t i = whole.size(); i > static_cast<size_t>(Culture::GroupSize); i -= Culture::GroupSize)
                whole.insert(i - Culture::GroupSize, Culture::GroupSeparator);
        }
        out += whole;
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += Culture::DecimalSeparator;
        // A negative scale stands for zeros between the point and the first digit: 0.005 is "5"
        // with scale -2, so two zeros precede the 5. They count towards the requested decimals.
        if (digPos < 0) {
            const int zeros = std::min(-digPos, decimals);
            out.append(static_cast<size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += n.At(cur) ? n.digits[cur++] : '0';
    }
}

// digits includes the one before the point, so "E2" arrives as 3 and 1234.5 prints as "1.23E+003".
void FormatScientific(std::string& out, const Number& n, int digits, char expChar) {
    size_t cur = 0;
    out += n.At(cur) ? n.digits[cur++] : '0';
    if (digits != 1) out += Culture::DecimalSeparator;
    while (--digits > 0) out += n.At(cur) ? n.digits[cur++] : '0';
    // A zero has scale 0, which would otherwise show as exponent -1.
    FormatExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
}

void FormatGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    // Fixed notation covers scales from -3 to maxDigits: 0.0001 has scale -3 and stays as it is,
    // 0.00001 has scale -4 and becomes "1E-05". For scientific notation digPos is 1, to leave one
    // digit before the point.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    size_t cur = 0;
    if (digPos > 0) {
        for (; digPos > 0; --digPos) out += n.At(cur) ? n.digits[cur++] : '0';
    } else {
        out += '0';
    }
    // The point appears only if digits remain or zeros must precede them, so whole numbers end
    // without one.
    if (n.At(cur) || digPos < 0) {
        out += Culture::DecimalSeparator;
        for (; digPos < 0; ++digPos) out += '0';
        out += n.digits.substr(cur);
    }
    if (scientific) FormatExponent(out, n.scale - 1, expChar, 2, true);
}

std::string Shortest(Number n, int roundTripDigits, char expChar) {
    std::string out;
    if (n.negative) out += Culture::NegativeSign;
    // The limit is never below the number of digits, so a value isn't pushed into scientific
    // notation just for having many of them.
    FormatGeneral(out, n, std::max(static_cast<int>(n.digits.size()), roundTripDigits), expChar);
    return out;
}

struct Specifier {
    char letter = '\0';  // '\0' = custom pattern
    int precision = -1;  // -1 = none given
};

// One letter followed by nothing or by digits is a standard format, and an empty format means G.
// Other text gives letter '\0', a custom pattern, while nullopt is kept for a precision that is
// too large.
std::optional<Specifier> ParseSpecifier(std::string_view format) {
    if (format.empty()) return Specifier{'G', -1};
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return Specifier{};
    if (format.size() == 1) return Specifier{c, -1};
    int precision = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return Specifier{};  // e.g. "hh": a custom pattern
        // Capping at each step keeps a long run of digits from overflowing, and the cap of 1000
        // still fails the check below.
        precision = std::min(precision * 10 + (format[i] - '0'), MaxPrecision + 1);
    }
    if (precision > MaxPrecision) return std::nullopt;
    return Specifier{c, precision};
}

// F, N, E, P and G with a precision, on exact digits.
std::optional<std::string> Standard(Number n, Specifier specifier) {
    std::string out;
    // The upper-case copy only picks the case; specifier.letter keeps the original, which sets the
    // case of the exponent letter.
    const char letter = static_cast<char>(specifier.letter & ~0x20);  // upper case
    switch (letter) {
        case 'F':
        case 'N': {
            const int decimals = specifier.precision < 0 ? 2 : specifier.precision;
            // The scale is the number of whole digits, so adding the decimals gives the digits to
            // keep. 0.006 with two decimals has scale -2 and pos 0, and rounds up to 0.01.
            RoundNumber(n, n.scale + decimals);
            if (n.negative) out += Culture::NegativeSign;
            FormatFixed(out, n, decimals, letter == 'N');
            return out;
        }
        case 'E': {
            const int digits = (specifier.precision < 0 ? 6 : specifier.precision) + 1;
            RoundNumber(n, digits);
            // The sign is read after rounding, since RoundNumber may have cleared it.
            if (n.negative) out += Culture::NegativeSign;
            FormatScientific(out, n, digits, specifier.letter == 'e' ? 'e' : 'E');
            return out;
        }
        case 'P': {
            const int decimals = specifier.precision < 0 ? 2 : specifier.precision;
            // Multiplies by 100 by moving the point: 0.125 goes from scale 0 to 2 and prints as
            // 12.50 with the percent symbol. Zero must keep scale 0.
            if (!n.IsZero()) n.scale += 2;
            RoundNumber(n, n.scale + decimals);
            if (n.negative) out += Culture::NegativeSign;
            FormatFixed(out, n, decimals, true);
            out += Culture::PercentSymbol;
            return out;
        }
        case 'G':
            // Precision is at least 1 here; both callers handle G with none, or with 0,
            // themselves.
            RoundNumber(n, specifier.precision);
            if (n.negative) out += Culture::NegativeSign;
            FormatGeneral(out, n, specifier.precision, specifier.letter == 'g' ? 'e' : 'E');
            return out;
        default: return std::nullopt;
    }
}

// Start of section 0 (positive), 1 (negative) or 2 (zero) of a ';'-separated pattern; 0
// when the pattern has no such section.
size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        switch (ch) {
            case '\'':
            case '"':
                // A semicolon inside quotes or after a backslash is literal text and doesn't end a
                // section.
                while (src < format.size() && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            case ';':
                if (--section != 0) break;
                // An empty section counts as absent and falls back to the first: in "0;;z" a
                // negative number uses "0", while zero uses "z".
                if (src < format.size() && format[src] != ';') return src;
                return 0;
            default: break;
        }
    }
    return 0;
}

// Works in two passes. The first scans the section for its placeholders, point, commas, percent
// signs and exponent, then scales and rounds the number to fit. The second walks the same section
// again and writes text, replacing placeholders with digits.
std::string Custom(Number number, std::string_view format) {
    int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0;
    int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
    bool scientific = false, thousandSeps = false;
    size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);
    size_t src = 0;

    while (true) {
        digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0;
        scientific = false, thousandPos = -1, thousandSeps = false, scaleAdjust = 0;
        src = section;
        char ch = 0;
        while (src < format.size() && (ch = format[src++]) != ';') {
            switch (ch) {
                case '#': ++digitCount; break;
                case '0':
                    // firstDigit and lastDigit mark the span from the first to the last '0'
                    // placeholder; inside it a digit is written even where the number has none.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    lastDigit = ++digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma counts only after a placeholder and before the point. Adjacent
                    // commas are counted together, since their meaning depends on whether the
                    // point follows directly.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                case '\'':
                case '"':
                    while (src < format.size() && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < format.size()) ++src;
                    break;
                case 'E':
                case 'e':
                    // The zeros after E set the exponent's width. They are skipped so that they
                    // don't count as digit placeholders.
                    if ((src < format.size() && format[src] == '0') ||
                        (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                         format[src + 1] == '0')) {
                        while (++src < format.size() && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default: break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the point, or at the end of the whole part, divide by 1000 each;
            // elsewhere they turn on grouping. "0,," prints 1234567 as 1, while "#,##0" groups it.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!number.IsZero()) {
            number.scale += scaleAdjust;
            // Keeps as many decimals as there are placeholders after the point. In scientific
            // notation all placeholders together give the significant digits.
            RoundNumber(number, scientific ? digitCount : number.scale + digitCount - decimalPos);
            // A value that rounds away to nothing switches to the zero section and is scanned
            // again. This happens at most once, because the number is zero from then on.
            if (number.IsZero()) {
                const size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!number.floating) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // From here both are distances from the point: "#,##0.0#" gives firstDigit 1 and lastDigit -1,
    // so the units and the first decimal are always written.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0, adjust = 0;
    if (scientific) {
        digPos = decimalPos;
    } else {
        // digPos is the place being written: 1 for units, 0 for the first decimal. A positive
        // adjust counts digits that have no placeholder, a negative one placeholders to the left
        // of the number. 123 in "0" gives 2, and 12 in "0000" gives -2.
        digPos = std::max(number.scale, decimalPos);
        adjust = number.scale - decimalPos;
    }
    src = section;

    // Digit positions (counted from the decimal point) after which a separator goes.
    std::vector<int> separatorAt;
    if (thousandSeps) {
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        // Forced zeros count as digits for grouping, so with a group size of 3 the pattern "0,000"
        // prints 5 as 0,005.
        const int numDigits = std::max(firstDigit, totalDigits);
        for (int group = Culture::GroupSize; numDigits > group; group += Culture::GroupSize)
            separatorAt.push_back(group);
    }
    auto maybeSeparator = [&](std::string& out) {
        // Positions were added in rising order and are used from the back, as writing goes from
        // left to right. The call must come before digPos is lowered for the digit just written.
        if (thousandSeps && digPos > 1 && !separatorAt.empty() && digPos == separatorAt.back() + 1) {
            out += Culture::GroupSeparator;
            separatorAt.pop_back();
        }
    };

    std::string out;
    // Only the first section gets an automatic sign; a section for negative numbers has to supply
    // its own. Scale 0 is handled at the end of the function.
    if (number.negative && section == 0 && number.scale != 0) out += Culture::NegativeSign;
    bool decimalWritten = false;
    size_t cur = 0;
    char ch = 0;
    while (src < format.size() && (ch = format[src++]) != ';') {
        // Digits without a placeholder are written just before the first one, so literal text
        // ahead of it stays in front: "$0" prints 123 as $123.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += number.At(cur) ? number.digits[cur++] : '0';
                maybeSeparator(out);
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char digit = 0;
                if (adjust < 0) {
                    ++adjust;
                    // This placeholder lies left of the number: '0' within the forced span pads,
                    // anything further out writes nothing.
                    digit = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros follow down to the last forced place.
                    // lastDigit is never positive, so whole places always get their trimmed zeros
                    // back.
                    digit = number.At(cur) ? number.digits[cur++] : digPos > lastDigit ? '0' : '\0';
                }
                if (digit != 0) {
                    out += digit;
                    maybeSeparator(out);
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;  // repeated points are not echoed
                // The point is written only if a decimal is forced or a digit remains: "0.##"
                // prints 5 without one.
                if (lastDigit < 0 || (decimalPos < digitCount && number.At(cur))) {
                    out += Culture::DecimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%': out += Culture::PercentSymbol; break;
            case ',': break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) out += format[src++];
                if (src < format.size()) ++src;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int minDigits = 0;
                if (scientific) {
                    // A leading '0' or '-' shows a sign for negative exponents only, while '+'
                    // shows it for both.
                    if (src < format.size() && format[src] == '0') {
                        ++minDigits;
                    } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                        positiveSign = true;
                    } else if (!(src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0')) {
                        out += ch;
                        break;
                    }
                    while (++src < format.size() && format[src] == '0') ++minDigits;
                    minDigits = std::min(minDigits, 10);
                    // The placeholders before the point take up decimalPos digits, and the
                    // exponent makes up the rest: 1234 in "0.00E+0" has scale 4 and decimalPos 1,
                    // giving 1.23E+3.
                    FormatExponent(out, number.IsZero() ? 0 : number.scale - decimalPos, ch, minDigits, positiveSign);
                    // Only the first exponent is filled in; a later one is copied as text.
                    scientific = false;
                } else {
                    out += ch;
                    if (src < format.size()) {
                        // The sign and zeros are copied along with the letter, so that the zeros
                        // aren't taken for placeholders.
                        if (format[src] == '+' || format[src] == '-') out += format[src++];
                        while (src < format.size() && format[src] == '0') out += format[src++];
                    }
                }
                break;
            }
            default: out += ch; break;
        }
    }
    // With scale 0, as for -0.5 or a negative floating-point zero, the sign is added only if the
    // pattern produced some text, so it never stands alone.
    if (number.negative && section == 0 && number.scale == 0 && !out.empty())
        out.insert(0, Culture::NegativeSign);
    return out;
}

std::optional<std::string> FormatInteger(uint64_t magnitude, bool negative, std::string_view format) {
    const auto specifier = ParseSpecifier(format);
    if (!specifier) return std::nullopt;
    Number n = FromMagnitude(magnitude, negative);
    if (specifier->letter == '\0') return Custom(std::move(n), format);
    switch (specifier->letter) {
        case 'G':
        case 'g':
            // G without a precision, or with 0, prints the plain digits after the switch.
            if (specifier->precision <= 0) break;
            return Standard(std::move(n), *specifier);
        case 'D':
        case 'd': {
            std::string digits = std::to_string(magnitude);
            // The precision counts digits without the sign: -42 as "D5" is "-00042".
            if (static_cast<int>(digits.size()) < specifier->precision) digits.insert(0, specifier->precision - digits.size(), '0');
            return negative ? std::string(Culture::NegativeSign) + digits : digits;
        }
        default: return Standard(std::move(n), *specifier);
    }
    const std::string digits = std::to_string(magnitude);
    return negative ? std::string(Culture::NegativeSign) + digits : digits;
}

template <typename T>
std::optional<std::string> FormatFloating(T value, std::string_view format, int customDigits, int roundTripDigits) {
    // NaN and infinity are handled before the format is parsed, so they give their symbol whatever
    // the format says.
    if (std::isnan(value)) return std::string(Culture::NaNSymbol);
    if (std::isinf(value))
        return std::string(value > 0 ? Culture::PositiveInfinitySymbol : Culture::NegativeInfinitySymbol);
    const auto specifier = ParseSpecifier(format);
    if (!specifier) return std::nullopt;
    if (specifier->letter == '\0') {
        // Widening a float to double is exact, so the digits are still those of the float.
        // Rounding to customDigits removes the binary tail before the pattern sees it.
        Number n = ExactDecimal(static_cast<double>(value));
        RoundNumber(n, customDigits);
        return Custom(std::move(n), format);
    }
    switch (specifier->letter) {
        case 'R':
        case 'r':
            // A precision after R is ignored.
            return Shortest(ShortestDecimal(value), roundTripDigits, specifier->letter == 'r' ? 'e' : 'E');
        case 'G':
        case 'g':
            if (specifier->precision <= 0)
                return Shortest(ShortestDecimal(value), roundTripDigits, specifier->letter == 'g' ? 'e' : 'E');
            // With a precision the exact digits are used, not the shortest: 0.1 as "G17" is
            // 0.10000000000000001.
            return Standard(ExactDecimal(static_cast<double>(value)), *specifier);
        case 'D':
        case 'd': return std::nullopt;  // integers only
        default: return Standard(ExactDecimal(static_cast<double>(value)), *specifier);
    }
}

}  // namespace

std::optional<std::string> FormatSigned(int64_t value, std::string_view format) {
    // The negation is done unsigned because the smallest int64_t has no positive counterpart; it
    // correctly yields 2^63.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return FormatInteger(magnitude, value < 0, format);
}

std::optional<std::string> FormatUnsigned(uint64_t value, std::string_view format) {
    return FormatInteger(value, false, format);
}

std::optional<std::string> FormatDouble(double value, std::string_view format) {
    return FormatFloating(value, format, DoubleCustomDigits, DoubleRoundTripDigits);
}

std::optional<std::string> FormatFloat(float value, std::string_view format) {
    return FormatFloating(value, format, FloatCustomDigits, FloatRoundTripDigits);
}

// Dereferencing is fine because an empty format means G without a precision, and that path, like
// the ones for NaN and infinity, always returns text.
std::string Shortest(double value) { return *FormatDouble(value, ""); }
std::string Shortest(float value) { return *FormatFloat(value, ""); }

}  // namespace Engine::NumberFormat
