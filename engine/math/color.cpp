/*
 * Converts colours between RGB and HSV and between Color and HTML text. Parsing goes through
 * Color32, either from hex digits or from a table of names, and widens to float channels only at
 * the end; formatting takes the opposite path, rounding to bytes before writing hex. The HSV pair
 * works on floats throughout, with hue held as a fraction of a full turn divided into six sectors.
 */
#include "engine/math/color.h"

#include <array>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

// Hue sector of the dominant channel (0 red, 2 green, 4 blue) plus the offset from the
// other two.
void ToHsv(float offset, float dominant, float first, float second, float& h, float& s, float& v) {
    v = dominant;
    if (v == 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    // The caller passes the largest channel as dominant, so the smaller of the other two is the
    // minimum of all three.
    float smallest = Mathf::Min(first, second);
    float spread = v - smallest;
    if (spread != 0.0f) {
        s = spread / v;
        h = offset + (first - second) / spread;
    } else {
        s = 0.0f;
        // No spread means all three channels are equal. RGBToHSV sends such greys down its red
        // branch, so the hue comes out as 0.
        h = offset + (first - second);
    }
    h /= 6.0f;
    // Only red dominant with blue above green goes negative: (1, 0, 0.5) gives -0.5 / 6, about
    // -0.083, which wraps to 0.917.
    if (h < 0.0f) h += 1.0f;
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Only a is folded, and only for ASCII letters, so b must already be lower case, as the names in
// kNamedColors are.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// Names must stay lower case for EqualsIgnoringCase to match them. Some values differ from the
// Color constants of the same name: green here is half-bright (lime is the full one), and yellow
// is pure 255, 255, 0.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", {255, 0, 0, 255}},         {"cyan", {0, 255, 255, 255}},     {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},    {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},    {"lime", {0, 255, 0, 255}},       {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}},   {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},    {"black", {0, 0, 0, 255}},        {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},     {"maroon", {128, 0, 0, 255}},     {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},     {"navy", {0, 0, 128, 255}},       {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},      {"magenta", {255, 0, 255, 255}},
}};

std::optional<Color32> ParseHex(std::string_view digits) {
    std::array<int, 8> values{};
    // Checked before the loop, which would otherwise write past the end of values.
    if (digits.size() > values.size()) return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        auto digit = HexDigit(digits[i]);
        if (!digit) return std::nullopt;
        values[i] = *digit;
    }
    // Two digits make one byte, high digit first: "A5" is 10 * 16 + 5 = 165.
    auto pair = [&values](std::size_t i) { return static_cast<std::uint8_t>(values[i] * 16 + values[i + 1]); };
    // Multiplying by 17 repeats the digit, so "A" means "AA": 10 * 17 = 170.
    auto single = [&values](std::size_t i) { return static_cast<std::uint8_t>(values[i] * 17); };
    switch (digits.size()) {
        case 3: return Color32(single(0), single(1), single(2), 255);
        case 4: return Color32(single(0), single(1), single(2), single(3));
        case 6: return Color32(pair(0), pair(2), pair(4), 255);
        case 8: return Color32(pair(0), pair(2), pair(4), pair(6));
        default: return std::nullopt;
    }
}

void AppendHexByte(std::string& out, std::uint8_t value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[value >> 4];
    out += kDigits[value & 15];
}

void WriteHtml(std::ostream& os, const Color32& c) {
    std::string text = "#";
    AppendHexByte(text, c.r);
    AppendHexByte(text, c.g);
    AppendHexByte(text, c.b);
    AppendHexByte(text, c.a);
    os << text;
}

}  // namespace

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    // Ties fall through to a later branch, which still receives a largest channel. Yellow (1, 1,
    // 0) takes the red branch and gets hue (0 + 1) / 6, one sixth.
    if (rgb.b > rgb.g && rgb.b > rgb.r) {
        ToHsv(4.0f, rgb.b, rgb.r, rgb.g, h, s, v);
    } else if (rgb.g > rgb.r) {
        ToHsv(2.0f, rgb.g, rgb.b, rgb.r, h, s, v);
    } else {
        ToHsv(0.0f, rgb.r, rgb.g, rgb.b, h, s, v);
    }
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result(v, v, v, 1.0f);
    if (s != 0.0f && v != 0.0f) {
        float scaled = h * 6.0f;
        // An infinite or NaN hue would reach the integer cast below, where the conversion is
        // undefined; it is treated as hue 0 instead.
        if (!std::isfinite(scaled)) scaled = 0.0f;
        float sector = Mathf::Floor(scaled);
        float within = scaled - sector;
        // p is the lowest channel, q falls across the sector and t rises. Hue 0.25 with s and v at
        // 1 scales to 1.5: sector 1, within 0.5, so p = 0, q = 0.5 and the result is (0.5, 1, 0).
        float p = v * (1.0f - s);
        float q = v * (1.0f - s * within);
        float t = v * (1.0f - s * (1.0f - within));
        // Wrap the sector so hues just outside [0, 1) land on their neighbours.
        float wrapped = sector - 6.0f * Mathf::Floor(sector / 6.0f);
        switch (static_cast<int>(wrapped)) {
            case 0: result = {v, t, p, 1.0f}; break;
            case 1: result = {q, v, p, 1.0f}; break;
            case 2: result = {p, v, t, 1.0f}; break;
            case 3: result = {p, q, v, 1.0f}; break;
            case 4: result = {t, p, v, 1.0f}; break;
            default: result = {v, p, q, 1.0f}; break;
        }
    } else if (v == 0.0f) {
        result = {0.0f, 0.0f, 0.0f, 1.0f};
    }
    // With hdr true a value above 1 survives into the channels.
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    // Cleared up front so that a failed parse leaves the documented result.
    color = Color::clear();
    std::optional<Color32> parsed;
    if (!text.empty() && text.front() == '#') {
        parsed = ParseHex(text.substr(1));
    } else {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoringCase(text, named.name)) {
                parsed = named.value;
                break;
            }
        }
    }
    if (!parsed) return false;
    color = *parsed;
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    // The conversion clamps and rounds each channel, so 0.5 becomes 127.5, then 128, and prints as
    // "80".
    Color32 c = color;
    std::string out;
    AppendHexByte(out, c.r);
    AppendHexByte(out, c.g);
    AppendHexByte(out, c.b);
    return out;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    Color32 c = color;
    std::string out = ToHtmlStringRGB(color);
    AppendHexByte(out, c.a);
    return out;
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
    os << "RGBA";
    // Prints the raw float channels, so out-of-range values stay visible; the Color32 form prints
    // "#RRGGBBAA" instead.
    MathDetail::WriteTuple(os, c.r, c.g, c.b, c.a);
    return os;
}

std::ostream& operator<<(std::ostream& os, const Color32& c) {
    WriteHtml(os, c);
    return os;
}

}  // namespace Engine
