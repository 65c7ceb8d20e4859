#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/math/mathf.h"
#include "engine/math/vector4.h"

namespace Engine {

// A linear RGBA colour with float channels, nominally in [0, 1].
// Default-constructed it is all zero, alpha included (transparent black), as the usual
// engine's default colour; Color(r, g, b) is opaque.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The usual engine's yellow is a warm one, RGBA bytes (255, 235, 4, 255).
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }

    // Index 0..3 is r, g, b, a; any other index reads 0.
    constexpr float operator[](int index) const {
        return index == 0 ? r : index == 1 ? g : index == 2 ? b : index == 3 ? a : 0.0f;
    }

    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }

    // Hue, saturation and value, each in [0, 1] for a colour in range.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // Opaque colour from hue (wrapping), saturation and value; with hdr false the channels
    // are clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    static constexpr Color FromVector4(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

    friend constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    // Channel by channel (tinting).
    friend constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, const Color& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    // Approximate, as Vector4's.
    friend constexpr bool operator==(const Color& x, const Color& y) { return x.ToVector4() == y.ToVector4(); }
    friend constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

// Eight-bit RGBA. Default-constructed it is all zero. Converts implicitly to and from
// Color; from a Color each channel is clamped to [0, 1], scaled by 255 and rounded half to
// even.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    Color32(const Color& c)  // NOLINT: implicit on purpose
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const {  // NOLINT: implicit on purpose
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    friend constexpr bool operator==(const Color32& x, const Color32& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }

private:
    // NaN goes to 0.
    static std::uint8_t ToByte(float channel) {
        if (!(channel > 0.0f)) return 0;
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }
};

// HTML colour text.
struct ColorUtility {
    // Accepts "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" (hex digits of either case; a
    // missing alpha is opaque) and the named colours red, cyan, blue, darkblue, lightblue,
    // purple, yellow, lime, fuchsia, white, silver, grey, gray, black, orange, brown,
    // maroon, green, olive, navy, teal, aqua and magenta (any case). Anything else returns
    // false and sets `color` to clear; the caller decides whether that is worth a log line.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Upper-case hex without '#': "RRGGBB" and "RRGGBBAA".
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

std::ostream& operator<<(std::ostream& os, const Color& c);
std::ostream& operator<<(std::ostream& os, const Color32& c);

}  // namespace Engine
